/*
 * Turns exceptions from UI handlers into an error message. FailureOf runs a handler and returns
 * what it threw. RunGuarded reports at once, while RunGuardedReportingLater defers the report
 * through a zero-delay timer. A sink set for tests receives the ErrorBoxText text; without one, an
 * application-modal box shows it.
 */
#include "ui/FailureBoundary.h"

#include "browser/ErrorBoxText.h"
#include "catalogue/Failure.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <new>
#include <optional>

namespace disc {

namespace {

// The sink is built on first use; while it is empty, failures open a message box.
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

namespace {

// Runs the handler; the message of what it raised, if anything.
std::optional<std::string> FailureOf(const std::function<void()>& handler) {
    try {
        handler();
        return std::nullopt;
    } catch (const Failure& e) {
        return e.what();
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported with OutOfMemory's message rather than the library's.
        return OutOfMemory().what();
    } catch (const std::exception& e) {
        return e.what();
    }
}

} // namespace

void RunGuarded(const std::function<void()>& handler) {
    if (auto message = FailureOf(handler))
        ReportFailure(*message);
}

void RunGuardedReportingLater(const std::function<void()>& handler) {
    if (auto message = FailureOf(handler))
        ReportFailureLater(*message);
}

void ReportFailureLater(const std::string& message) {
    // The message is captured by value because the caller's string may be gone when the timer
    // fires. With qApp as the context, the call is dropped if the application no longer exists.
    QTimer::singleShot(0, qApp, [message] { ReportFailure(message); });
}

} // namespace disc
