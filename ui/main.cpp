#include "Catalogue.h"
#include "Failure.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <filesystem>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setFixedSize(800, 600);
    window.move(130, 107);
    window.show();
    disc::Catalogue catalogue;
    try {
        disc::LoadCatalogue(catalogue, std::filesystem::current_path());
    } catch (const disc::Failure& e) {
        QMessageBox::critical(&window, QString(), QString::fromStdString(e.what()));
    }
    return app.exec();
}
