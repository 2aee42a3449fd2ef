/*
 * Launches xdg-open for a URL with the browser's environment, after HandBackSessionBus adjusts its
 * session bus settings.
 */
#include "qt/OpenedProgramEnvironment.h"

#include "qt/SessionBus.h"

#include <QProcess>
#include <QStringList>

namespace disc {

bool StartDesktopOpener(const QString& url) {
    QProcess opener;
    opener.setProgram(QStringLiteral("xdg-open"));
    opener.setArguments({url});
    // The opener never reads the browser's standard input.
    opener.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    HandBackSessionBus(environment);
    opener.setProcessEnvironment(environment);
    // Detached, the opener outlives this local QProcess.
    return opener.startDetached();
}

} // namespace disc
