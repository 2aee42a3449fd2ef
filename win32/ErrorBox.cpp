#include "win32/ErrorBox.h"

#include "errors/ErrorBoxText.h"
#include "text/WideText.h"

#include <deque>

namespace disc::win32 {

namespace {

struct Home {
    HWND window = nullptr;
    std::wstring title;
    std::deque<std::string> waiting;
    int modalWindows = 0;
};

Home& TheHome() {
    static Home home;
    return home;
}

// The window the box is modal over: the active one when it is the program's (the Screenshot
// window, or the main window), else the main window.
HWND BoxOwner() {
    const HWND active = ::GetActiveWindow();
    return active ? active : TheHome().window;
}

} // namespace

void SetErrorBoxHome(HWND mainWindow, std::wstring title) {
    TheHome().window = mainWindow;
    TheHome().title = std::move(title);
}

void ReportFailure(const std::string& message) {
    const std::wstring text = BytesToWide(ErrorBoxText(message), kCodePageUtf8);
    ModalScope modal;
    ::MessageBoxW(BoxOwner(), text.c_str(), TheHome().title.c_str(), MB_OK | MB_ICONSTOP);
}

void RunGuarded(const std::function<void()>& handler) {
    if (const auto message = FailureOf(handler))
        ReportFailure(*message);
}

void RunGuardedReportingLater(const std::function<void()>& handler) {
    if (const auto message = FailureOf(handler))
        ReportFailureLater(*message);
}

void ReportFailureLater(const std::string& message) {
    Home& home = TheHome();
    home.waiting.push_back(message);
    if (!home.window || !::PostMessageW(home.window, kReportLaterMessage, 0, 0)) {
        // No loop to report from: the box is shown now.
        home.waiting.pop_back();
        ReportFailure(message);
    }
}

void ReportWaitingFailures() {
    Home& home = TheHome();
    if (home.waiting.empty())
        return;
    const std::string message = std::move(home.waiting.front());
    home.waiting.pop_front();
    ReportFailure(message);
}

ModalScope::ModalScope() {
    ++TheHome().modalWindows;
}

ModalScope::~ModalScope() {
    --TheHome().modalWindows;
}

int OpenModalWindows() {
    return TheHome().modalWindows;
}

} // namespace disc::win32
