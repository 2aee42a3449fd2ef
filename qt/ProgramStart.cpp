#include "qt/ProgramStart.h"

#include "errors/Failure.h"
#include "qt/AppTitle.h"
#include "qt/BundledFiles.h"
#include "qt/CommandRefusal.h"
#include "qt/DesktopOpener.h"
#include "qt/FailureBoundary.h"
#include "qt/LauncherTie.h"
#include "qt/MainWindow.h"
#include "qt/ProgramLocation.h"
#include "qt/SessionBus.h"
#include "qt/StartFolder.h"

#include <QApplication>
#include <QFileInfo>
#include <filesystem>
#include <optional>
#include <string>

namespace disc {

namespace {

// The program's own file: /proc/self/exe, or argv[0] when that is the dynamic loader.
QFileInfo ProgramFile(const char* argv0) {
    std::error_code error;
    const std::string image = std::filesystem::read_symlink("/proc/self/exe", error).string();
    return QFileInfo(QFile::decodeName(ProgramPath(image, argv0 ? argv0 : "").c_str()));
}

QString ApplicationTitle(TitleSource source, const QFileInfo& program) {
    const std::string programName = program.fileName().toStdString();
    // The working folder is the disc; read before it is known to be there, as the title is
    // also the caption of the error box that says it is not.
    const std::string title = source == TitleSource::DiscAutorun
                                  ? AppTitleForDisc(".", programName)
                                  : AppTitleFromExecutable(programName);
    return QString::fromStdString(title);
}

} // namespace

int RunBrowser(int argc, char* argv[], TitleSource titleSource) {
    // Started by the disc's launcher for this start alone: the browser ends with it.
    if (!EndWithLauncher())
        return 0;
    // Before anything can ask for the session bus (Qt's accessibility asks at start).
    StartNoSessionBus();
    const std::optional<std::string> refusal =
        titleSource == TitleSource::DiscAutorun ? TakeCommandRefusal() : std::nullopt;
    const QFileInfo program = ProgramFile(argc > 0 ? argv[0] : nullptr);
    const QString programFolder = program.absolutePath();
    UseBundledPlugins(programFolder);

    // The platform is chosen here only for the application's start; the variable is as the user
    // had it again before anything the browser opens could inherit it.
    const bool userChose = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    const QByteArray userPlatform = qgetenv("QT_QPA_PLATFORM");
    const std::optional<std::string> platform =
        PreferredPlatform(userPlatform.toStdString(), qgetenv("DISPLAY").toStdString(),
                          qgetenv("WAYLAND_DISPLAY").toStdString());
    if (platform)
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    QApplication app(argc, argv);
    if (platform && userChose)
        qputenv("QT_QPA_PLATFORM", userPlatform);
    else if (platform)
        qunsetenv("QT_QPA_PLATFORM");

    // The command's own sentence where it found no disc: titled by the program's own name,
    // as no disc names it.
    if (refusal) {
        QApplication::setApplicationName(
            QString::fromStdString(AppTitleFromExecutable(program.fileName().toStdString())));
        ReportFailure(*refusal);
        return kRefusedStatus;
    }

    // The title shown in the task bar and on the error box.
    QApplication::setApplicationName(ApplicationTitle(titleSource, program));
    // One application id however the program is named or started, for the desktop's grouping.
    QGuiApplication::setDesktopFileName(QStringLiteral("disc-browser"));
    LoadBundledFonts(programFolder);

    // The disc is the folder the program was started in. Without it there is nothing to
    // show: the error box says so, and the program ends as when its window is closed.
    std::filesystem::path discRoot;
    try {
        discRoot = StartFolder();
    } catch (const Failure& failure) {
        ReportFailure(failure.what());
        return 0;
    }
    DesktopOpener opener(discRoot);
    MainWindow window(discRoot, opener);
    window.show();
    window.activateWindow();
    return app.exec();
}

} // namespace disc
