#include "FailureBoundary.h"

#include "AppTitle.h"
#include "Failure.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <new>

namespace disc {

namespace {

std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}

void ShowErrorBox(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(),
                    QString::fromStdString(ErrorBoxText(message)), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void ReportFailure(const std::string& message) {
    if (Sink())
        Sink()(ErrorBoxText(message));
    else
        ShowErrorBox(message);
}

void SetFailureSinkForTesting(std::function<void(const std::string&)> sink) {
    Sink() = std::move(sink);
}

void RunGuarded(const std::function<void()>& handler) {
    std::string message;
    try {
        handler();
        return;
    } catch (const Failure& e) {
        message = e.what();
    } catch (const std::bad_alloc&) {
        message = OutOfMemory().what();
    } catch (const std::exception& e) {
        message = e.what();
    }
    ReportFailure(message);
}

void ReportFailureLater(const std::string& message) {
    QTimer::singleShot(0, qApp, [message] { ReportFailure(message); });
}

} // namespace disc
