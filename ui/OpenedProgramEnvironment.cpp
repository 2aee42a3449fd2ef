/*
 * Prepares the environment for programs the browser opens and starts xdg-open with it.
 * EnvironmentForOpenedPrograms removes the listed variables from a copy. StartDesktopOpener
 * applies that copy of the system environment to a detached process.
 */
#include "ui/OpenedProgramEnvironment.h"

#include <QProcess>
#include <QStringList>

namespace disc {

namespace {

// Removing a name that is not set has no effect, so any subset of these may be present.
const char* const kBundleOnlyVariables[] = {
    "QT_PLUGIN_PATH", "QT_QPA_PLATFORM", "QT_QPA_PLATFORM_PLUGIN_PATH",
    "QT_QPA_FONTDIR", "QT_CONF_PATH",    "LD_LIBRARY_PATH",
    "LD_PRELOAD",     "LD_AUDIT",
};

} // namespace

QProcessEnvironment EnvironmentForOpenedPrograms(QProcessEnvironment environment) {
    for (const char* name : kBundleOnlyVariables)
        environment.remove(QString::fromLatin1(name));
    return environment;
}

bool StartDesktopOpener(const QString& url) {
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({url});
    opener.setProcessEnvironment(
        EnvironmentForOpenedPrograms(QProcessEnvironment::systemEnvironment()));
    // The opener reads standard input from the null device rather than from the browser's.
    opener.setStandardInputFile(QProcess::nullDevice());
    return opener.startDetached();
}

} // namespace disc
