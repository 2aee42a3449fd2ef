#include "AppTitle.h"
#include "DesktopOpener.h"
#include "MainWindow.h"

#include <QApplication>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The title shown in the task bar and on the error box comes from the executable's name.
    QApplication::setApplicationName(QString::fromStdString(
        disc::AppTitleFromExecutable(QApplication::applicationFilePath().toStdString())));

    // The disc is the folder the program was started in.
    const std::filesystem::path discRoot = std::filesystem::current_path();
    disc::DesktopOpener opener(discRoot);
    disc::MainWindow window(discRoot, opener);
    window.show();
    window.activateWindow();
    return app.exec();
}
