#include "AppTitle.h"
#include "DesktopOpener.h"
#include "Failure.h"
#include "FailureBoundary.h"
#include "MainWindow.h"
#include "StartFolder.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The title shown in the task bar and on the error box comes from the executable's name.
    QApplication::setApplicationName(QString::fromStdString(
        disc::AppTitleFromExecutable(QApplication::applicationFilePath().toStdString())));

    // The disc is the folder the program was started in. Without it there is nothing to
    // show: the error box says so, and the program ends as when its window is closed.
    std::filesystem::path discRoot;
    try {
        discRoot = disc::StartFolder();
    } catch (const disc::Failure& failure) {
        disc::ReportFailure(failure.what());
        return 0;
    }
    disc::DesktopOpener opener(discRoot);
    disc::MainWindow window(discRoot, opener);
    window.show();
    window.activateWindow();
    return app.exec();
}
