#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace disc::win32 {

// The error box and the failure boundary around every event. Messages are UTF-8.

// Where the error box belongs when no window of the program is active, and the window that
// receives the failures reported later; its title is the box's caption.
void SetErrorBoxHome(HWND mainWindow, std::wstring title);

// Shows the failure's message (a full stop added as the error box adds it) with the stop icon
// and one OK button, captioned with the application title, modal over the window that was
// active; returns when it is dismissed.
void ReportFailure(const std::string& message);

// The failure boundary: runs `handler`; a failure abandons the rest of it and is reported.
void RunGuarded(const std::function<void()>& handler);
// The same for work whose failure may not open a box at once (while painting, before the
// window is up): it is reported from the message loop.
void RunGuardedReportingLater(const std::function<void()>& handler);
void ReportFailureLater(const std::string& message);

// The message that asks the home window to report what is waiting; its handler calls this.
inline constexpr UINT kReportLaterMessage = WM_APP + 1;
void ReportWaitingFailures();

// Windows shown modally (the error box, the Screenshot window) count themselves here, so that
// a close request that comes meanwhile can wait for them to end.
class ModalScope {
  public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};
int OpenModalWindows();

} // namespace disc::win32
