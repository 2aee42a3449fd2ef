/*
 * Reports failure messages to a modal error box, or to a recorder a test has set. The guarded
 * runners report a failure caught by FailureOf either now or on a later loop pass.
 */
#include "qt/FailureBoundary.h"

#include "errors/ErrorBoxText.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace disc {

namespace {

std::function<void(const std::string&)>& Sink() {
    // Empty until a test sets it, so ReportFailure falls back to the box.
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
    if (auto message = FailureOf(handler))
        ReportFailure(*message);
}

void RunGuardedReportingLater(const std::function<void()>& handler) {
    if (auto message = FailureOf(handler))
        ReportFailureLater(*message);
}

void ReportFailureLater(const std::string& message) {
    // A zero-delay timer, so it runs once control returns to the event loop. The lambda holds its
    // own copy of the message.
    QTimer::singleShot(0, qApp, [message] { ReportFailure(message); });
}

} // namespace disc
