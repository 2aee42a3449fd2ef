/*
 * Creates the borderless main window, builds the child windows that the control table asks for,
 * and routes pointer, scroll bar, key, wheel and timer events into the browsing rules, most of
 * them through HandleEvent. Pointer events reach their handlers through a static table that
 * matches each control by its family or by its role. Start-up runs once, on the first show,
 * restore or activation after Create has set built_. Two timers take turns switching the sub-item
 * captions between light and dark. A close request waits until the modal windows opened over the
 * window have ended.
 */
#include "win32/MainWindow.h"

#include "win32/BufferedPaint.h"
#include "win32/ErrorBox.h"

#include <windowsx.h>

namespace disc::win32 {

namespace {

using layout::Kind;
using layout::Parent;
using layout::Role;

// The third name is the system dialog class that message boxes use, so EndModalWindow finds the
// error box by it.
constexpr wchar_t kClassName[] = L"DiscBrowserMainWindow";
constexpr wchar_t kScreenshotClassName[] = L"DiscBrowserScreenshot";
constexpr wchar_t kMessageBoxClassName[] = L"#32770";

// After the first phase only one of these timers runs at a time, so the captions change every 500
// ms and a full light-and-dark cycle takes one second.
constexpr UINT_PTR kToLightTimer = 1;
constexpr UINT_PTR kToDarkTimer = 2;
constexpr UINT kBlinkIntervalMs = 500;

// The show commands that leave the window minimised; for these, Create holds start-up back until
// the window is restored.
bool IsMinimisingShow(int showCommand) {
    return showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE ||
           showCommand == SW_SHOWMINNOACTIVE || showCommand == SW_FORCEMINIMIZE;
}

// Ends a modal window of this program open over the main window: the error box as its OK
// button does, the Screenshot window as its close button does.
BOOL CALLBACK EndModalWindow(HWND window, LPARAM mainWindow) {
    // EnumThreadWindows passes every top-level window of this thread, so the main window itself
    // and any hidden window are skipped.
    if (window == reinterpret_cast<HWND>(mainWindow) || !::IsWindowVisible(window))
        return TRUE;
    // A class name longer than the buffer is cut short and then matches neither name, so that
    // window is left alone.
    wchar_t name[32] = {};
    ::GetClassNameW(window, name, 32);
    // The message is posted, not sent, so each window handles it in its own modal loop once the
    // enumeration has returned.
    if (std::wstring_view(name) == kMessageBoxClassName)
        ::PostMessageW(window, WM_COMMAND, IDOK, 0);
    else if (std::wstring_view(name) == kScreenshotClassName)
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    // TRUE carries the enumeration on, so every matching window of the thread is asked to end.
    return TRUE;
}

} // namespace

// What the pointer's events over a control do: a family of the rules' controls (first..last),
// or a control of a role. A null handler: the event does nothing there.
struct MainWindow::PointerEvents {
    // A row with first set to Control::Count is matched by role, not by the family first..last.
    Control first, last;
    Role role;
    // Each handler is called with the number MemberOf gives for the control.
    void (MainWindow::*mouseDown)(int member);
    void (MainWindow::*click)(int member);
    void (MainWindow::*doubleClick)(int member);
    void (MainWindow::*mouseMove)(int member);
};

// Scans the rows in order and returns the first match. A slot control, for example, lies between
// FirstSlot and LastSlot, so it takes the third row: a click calls SlotPress and a double click
// calls SlotOpen.
const MainWindow::PointerEvents* MainWindow::EventsFor(const ControlEntry& control) {
    // Control::Count is no real control, so it marks the rows that match by role.
    constexpr Control kNone = Control::Count;
    static const PointerEvents kEvents[] = {
        // clang-format off
        // control or role                                    mouse down              click                        double click             mouse move
        {Control::FirstMenu, Control::LastMenu, Role::None,       &MainWindow::MenuPress, nullptr,                     nullptr,                 &MainWindow::MenuHover},
        {Control::FirstSubItem, Control::LastSubItem, Role::None, nullptr,                &MainWindow::SubItemPress,   nullptr,                 &MainWindow::SubItemHover},
        {Control::FirstSlot, Control::LastSlot, Role::None,       nullptr,                &MainWindow::SlotPress,      &MainWindow::SlotOpen,   nullptr},
        {Control::Preview, Control::Preview, Role::None,          nullptr,                &MainWindow::PreviewPress,   nullptr,                 &MainWindow::PreviewHover},
        {kNone, kNone, Role::ContentBackground,                   nullptr,                nullptr,                     nullptr,                 &MainWindow::BackgroundHover},
        {kNone, kNone, Role::Plate,                               nullptr,                nullptr,                     nullptr,                 &MainWindow::BackgroundHover},
        {kNone, kNone, Role::MinimiseArea,                        nullptr,                &MainWindow::MinimisePress,  nullptr,                 nullptr},
        {kNone, kNone, Role::CloseArea,                           nullptr,                &MainWindow::ClosePress,     nullptr,                 nullptr},
        {kNone, kNone, Role::WebLink,                             nullptr,                &MainWindow::WebLinkPress,   nullptr,                 nullptr},
        // clang-format on
    };
    const layout::ControlSpec& spec = *control.spec;
    for (const PointerEvents& events : kEvents) {
        // FamilyMember returns 0 for an id outside first..last, so 0 means no match.
        const bool byName =
            events.first != kNone && layout::FamilyMember(spec.id, events.first, events.last) != 0;
        // Only rows without a family compare the role.
        const bool byRole = events.first == kNone && spec.role == events.role;
        if (byName || byRole)
            return &events;
    }
    // The event methods read a null result as a control with no handlers.
    return nullptr; // takes the pointer and does nothing (frames, the tab bar, markers, ...)
}

// Family rows give FamilyMember's nonzero member number. Role rows, and controls that no row
// matches, give 1.
int MainWindow::MemberOf(const ControlEntry& control) {
    const PointerEvents* events = EventsFor(control);
    if (!events || events->first == Control::Count)
        return 1;
    return layout::FamilyMember(control.spec->id, events->first, events->last);
}

// browser_ is handed view_ and opener_, which the header declares before it, so both are built by
// then. The list's second callback draws the content panel's controls behind the list window.
MainWindow::MainWindow(const std::filesystem::path& discRoot, std::wstring title)
    : title_(std::move(title)), browser_(discRoot, view_, opener_),
      list_(
          [this](ListKey key, bool enter, bool ctrl, bool shift) {
              // The by-reference capture is safe because HandleEvent runs the lambda before it
              // returns.
              HandleEvent([&] { browser_.ListKeyDown(key, enter, ctrl, shift); });
          },
          [this](HDC dc, const RECT& clip) { controls_.Paint(Parent::ContentPanel, dc, clip); }) {
    // The list's keyboard window, which holds the focus, is the list node; the other windows
    // inside the main window are the client area, so that a reader asking what lies under the
    // pointer there finds the node by its place.
    list_.SetObjectAnswer([this](WPARAM wParam, LPARAM lParam) {
        // A GetObject request to the list's window answers with the list node.
        return accessible_.AnswerGetObject(MainWindowAccessible::ListElement(), wParam, lParam);
    });
    // Every other window inside answers with a default element, the client.
    for (Window* inside :
         std::initializer_list<Window*>{this, &contentPanel_, &cornerPanel_, &listScrollBar_,
                                        &descriptionBox_, &descriptionScrollBar_}) {
        inside->SetObjectAnswer([this](WPARAM wParam, LPARAM lParam) {
            return accessible_.AnswerGetObject({}, wParam, lParam);
        });
    }
}

MainWindow::~MainWindow() = default;

bool MainWindow::Create(int showCommand) {
    // Loads icon resource 1 from the program's own module.
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    RegisterClassOnce(kClassName, 0, ArrowCursor(), nullptr, icon);
    const RECT bounds{layout::kWindowLeft, layout::kWindowTop,
                      layout::kWindowLeft + layout::kWindowWidth,
                      layout::kWindowTop + layout::kWindowHeight};
    // WS_POPUP gives no caption or frame. WS_SYSMENU and WS_MINIMIZEBOX keep the system menu and
    // its minimise command, which MinimisePress uses. WS_CLIPCHILDREN keeps the window's own
    // painting off its child windows.
    if (!Window::Create(kClassName, 0, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                        title_.c_str(), bounds, nullptr))
        return false;
    // These calls need the handle, so they run only after creation has succeeded.
    opener_.SetOwner(Handle());
    SetErrorBoxHome(Handle(), title_);
    controls_.SetParentWindow(Parent::Window, Handle());
    BuildControls();
    // Both blink timers run from the window's creation.
    SetTimerRunning(kToLightTimer, true);
    SetTimerRunning(kToDarkTimer, true);
    // Shown minimised, it starts up when first restored.
    startOnShow_ = !IsMinimisingShow(showCommand);
    // Set before ShowWindow, whose WM_SHOWWINDOW, WM_SIZE and WM_ACTIVATE may call StartUpOnce.
    // During CreateWindowEx the flag is still false, so start-up waits.
    built_ = true;
    ::ShowWindow(Handle(), showCommand);
    return true;
}

// The controls with a window of their own, made in the table's order within their parents.
void MainWindow::BuildControls() {
    // The panel's handle is read when the child is made, so a panel must come before its children
    // in the table.
    const auto parentWindow = [this](Parent parent) {
        switch (parent) {
        case Parent::ContentPanel:
            return contentPanel_.Handle();
        case Parent::CornerPanel:
            return cornerPanel_.Handle();
        case Parent::DescriptionBox:
            return descriptionBox_.Handle();
        case Parent::Window:
            break;
        }
        return Handle();
    };
    for (ControlEntry& entry : controls_.All()) {
        const layout::ControlSpec& spec = *entry.spec;
        const HWND parent = parentWindow(spec.parent);
        Window* made = nullptr;
        switch (spec.kind) {
        case Kind::Panel: {
            // A panel whose role is ContentPanel becomes the content panel; a panel with any other
            // role becomes the corner panel.
            Panel& panel = spec.role == Role::ContentPanel ? contentPanel_ : cornerPanel_;
            panel.Create(parent, entry.bounds);
            made = &panel;
            break;
        }
        case Kind::ListControl:
            list_.Create(parent, entry.bounds);
            made = &list_;
            break;
        case Kind::ScrollBar: {
            // A scroll bar with the ListScrollBar role becomes the list's bar; any other bar
            // serves the description box.
            ScrollBar& bar =
                spec.role == Role::ListScrollBar ? listScrollBar_ : descriptionScrollBar_;
            bar.Create(parent, entry.bounds, entry.visible);
            made = &bar;
            break;
        }
        case Kind::ScrollBox:
            descriptionBox_.Create(parent, entry.bounds, entry.visible);
            made = &descriptionBox_;
            break;
        // The other kinds have no window of their own; the control set draws them into their
        // parent.
        default:
            break;
        }
        // ControlChanged uses the recorded window to move it, and accessibility uses it to check
        // visibility.
        if (made)
            entry.window = made->Handle();
    }
    // Done after the loop, once both scroll bars and the box exist.
    listScrollBar_.SetMaximum(ListWindow::kScrollMax);
    descriptionBox_.SetScrollBar(&descriptionScrollBar_);
}

// The changes are announced after the handler, so readers see the new state. The close check comes
// last, so a close asked for while the handler ran takes effect once the modal windows are gone.
void MainWindow::HandleEvent(const std::function<void()>& handler) {
    RunGuarded(handler);
    accessible_.AnnounceChanges();
    CloseWhenModalWindowsEnded();
}

void MainWindow::StartUpOnce() {
    // Not before the window is built: CreateWindowEx itself sends WM_SIZE.
    if (startupDone_ || !built_)
        return;
    startupDone_ = true; // before the first step: the sequence runs once, even when it fails
    // A failure is reported once the window is up: it stays open with its stored captions.
    RunGuardedReportingLater([this] {
        browser_.RunStartupSequence();
        // SetTimerRunning ignores a repeat, so this changes nothing when the to-light timer is
        // already running.
        SetTimerRunning(kToLightTimer, true);
    });
    // Start-up is not run through HandleEvent, so only the announcement follows it here.
    accessible_.AnnounceChanges();
}

// A control with a window of its own is moved to its new bounds. Both the old area (before) and
// the new area are then invalidated. A control inside the description box also tells the box that
// its content changed.
void MainWindow::ControlChanged(ControlEntry& entry, const RECT& before) {
    if (entry.window)
        ::MoveWindow(entry.window, entry.bounds.left, entry.bounds.top,
                     entry.bounds.right - entry.bounds.left, entry.bounds.bottom - entry.bounds.top,
                     TRUE);
    controls_.Invalidate(entry, before);
    if (entry.spec->parent == Parent::DescriptionBox)
        descriptionBox_.ContentChanged();
}

// The window is enabled first, because a disabled window gets no keyboard input.
void MainWindow::FocusList() {
    ::EnableWindow(list_.Handle(), TRUE);
    ::SetFocus(list_.Handle());
}

// The window DC covers the non-client area in coordinates taken from the window's top-left.
// Clipping out the inner rectangle leaves only the edge to fill: for an 800 x 600 window and an
// edge of 1, outer is 0,0,800,600 and inner is 1,1,799,599.
void MainWindow::PaintEdge() {
    const HDC dc = ::GetWindowDC(Handle());
    RECT window{};
    ::GetWindowRect(Handle(), &window);
    const RECT outer{0, 0, window.right - window.left, window.bottom - window.top};
    RECT inner = outer;
    ::InflateRect(&inner, -layout::kEdge, -layout::kEdge);
    ::ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    ::FillRect(dc, &outer, ::GetSysColorBrush(COLOR_3DDKSHADOW));
    ::ReleaseDC(Handle(), dc);
}

// Never refused. The modal windows open over the main window end first; each one's loop then
// returns to the handler that opened it, and the window closes once the last has.
void MainWindow::RequestClose() {
    // Remembered, so that CloseWhenModalWindowsEnded destroys the window after the last modal loop
    // has returned.
    closeRequested_ = true;
    if (OpenModalWindows() == 0) {
        ::DestroyWindow(Handle());
        return;
    }
    ::EnumThreadWindows(::GetCurrentThreadId(), &EndModalWindow,
                        reinterpret_cast<LPARAM>(Handle()));
}

// Runs after each event and after late failure reports. It destroys the window only once a close
// has been requested, no modal window remains and the window still has a handle.
void MainWindow::CloseWhenModalWindowsEnded() {
    if (closeRequested_ && OpenModalWindows() == 0 && Handle())
        ::DestroyWindow(Handle());
}

// Each timer has a flag that mirrors whether its timer is set. Any id other than kToLightTimer
// uses the to-dark flag.
void MainWindow::SetTimerRunning(UINT_PTR timer, bool running) {
    bool& state = timer == kToLightTimer ? toLightRunning_ : toDarkRunning_;
    if (running == state)
        return; // enabling a running timer changes nothing
    state = running;
    if (running)
        ::SetTimer(Handle(), timer, kBlinkIntervalMs, nullptr);
    else
        ::KillTimer(Handle(), timer);
}

// Each phase starts the other phase's timer and stops its own, so the captions alternate: light
// now, dark 500 ms later, then light again.
void MainWindow::BlinkToLight() {
    SetSubItemColours(colour::SubItemLight);
    SetTimerRunning(kToDarkTimer, true);
    SetTimerRunning(kToLightTimer, false);
}

void MainWindow::BlinkToDark() {
    SetSubItemColours(colour::SubItemDark);
    SetTimerRunning(kToLightTimer, true);
    SetTimerRunning(kToDarkTimer, false);
}

// Leaves the captions dark with no timer running; blinking resumes only when a timer is started
// again, as StartUpOnce does.
void MainWindow::StopBlink() {
    SetTimerRunning(kToLightTimer, false);
    SetTimerRunning(kToDarkTimer, false);
    SetSubItemColours(colour::SubItemDark);
}

// The sub-item controls are numbered from 1 through kSubItemCount.
void MainWindow::SetSubItemColours(Rgb colour) {
    for (int k = 1; k <= kSubItemCount; ++k)
        view_.SetFontColour(SubItemControl(k), colour);
}

void MainWindow::MouseDown(ControlEntry& control) {
    if (const PointerEvents* events = EventsFor(control); events && events->mouseDown)
        (this->*events->mouseDown)(MemberOf(control));
}

void MainWindow::Click(ControlEntry& control) {
    if (const PointerEvents* events = EventsFor(control); events && events->click)
        (this->*events->click)(MemberOf(control));
}

void MainWindow::DoubleClick(ControlEntry& control) {
    if (const PointerEvents* events = EventsFor(control); events && events->doubleClick)
        (this->*events->doubleClick)(MemberOf(control));
}

void MainWindow::MouseMove(ControlEntry& control) {
    if (const PointerEvents* events = EventsFor(control); events && events->mouseMove)
        (this->*events->mouseMove)(MemberOf(control));
}

// Gives a screen reader's press the pointer's effect. A row with a mouse-down handler (the menus)
// gets a hover first and then the press; a row without one gets its click. Menu 2, for example,
// gets MenuHover(2) and then MenuPress(2). Double clicks are never used here, so pressing a slot
// selects it and does not open it.
void MainWindow::Press(ControlEntry& control) {
    const PointerEvents* events = EventsFor(control);
    if (!events)
        return;
    const int member = MemberOf(control);
    if (events->mouseDown) {
        if (events->mouseMove)
            (this->*events->mouseMove)(member);
        (this->*events->mouseDown)(member);
    } else if (events->click) {
        (this->*events->click)(member);
    }
}

void MainWindow::MenuPress(int menu) {
    HandleEvent([&] { browser_.MenuMouseDown(menu); });
}

void MainWindow::MenuHover(int menu) {
    HandleEvent([&] { browser_.MenuMouseMove(menu); });
}

void MainWindow::SubItemPress(int subItem) {
    HandleEvent([&] { browser_.SubItemClick(subItem); });
}

// Stops the blink directly, without the browsing rules or HandleEvent.
void MainWindow::SubItemHover(int) {
    StopBlink();
}

void MainWindow::SlotPress(int slot) {
    HandleEvent([&] { browser_.SlotClick(slot); });
}

void MainWindow::SlotOpen(int slot) {
    HandleEvent([&] { browser_.SlotDoubleClick(slot); });
}

void MainWindow::PreviewPress(int) {
    HandleEvent([&] { browser_.PreviewClick(); });
}

void MainWindow::PreviewHover(int) {
    HandleEvent([&] { browser_.PreviewMouseMove(); });
    // The cursor follows at once, not at the pointer's next move.
    if (const ControlEntry* under = controls_.ControlAt(Parent::ContentPanel,
                                                        [this] {
                                                            // Reads the cursor position in the content panel's
                                                            // client coordinates, the same coordinates ControlAt
                                                            // uses.
                                                            POINT at{};
                                                            ::GetCursorPos(&at);
                                                            ::ScreenToClient(contentPanel_.Handle(),
                                                                             &at);
                                                            return at;
                                                        }());
        under && under->spec->id == Control::Preview)
        ::SetCursor(under->handCursor ? HandCursor() : ArrowCursor());
}

void MainWindow::BackgroundHover(int) {
    HandleEvent([&] { browser_.BackgroundMouseMove(); });
}

// The capture taken for the press is released first, so the minimised window does not keep the
// pointer; the minimise then goes through the system command.
void MainWindow::MinimisePress(int) {
    ::ReleaseCapture();
    ::SendMessageW(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

// Posted, so RequestClose runs after the current pointer message has been handled.
void MainWindow::ClosePress(int) {
    ::PostMessageW(Handle(), WM_CLOSE, 0, 0);
}

void MainWindow::WebLinkPress(int) {
    HandleEvent([&] { browser_.WebLinkClick(); });
}

// Keeps the keyboard focus on the list after any use of the scroll bar.
void MainWindow::ScrollBarUsed() {
    FocusList();
}

void MainWindow::LineStep(int direction) {
    HandleEvent([&] { browser_.ScrollBarLineStep(direction); });
}

void MainWindow::TrackPage(int direction) {
    HandleEvent([&] { browser_.ScrollBarTrackPage(direction); });
}

void MainWindow::ThumbDragged(int position) {
    HandleEvent([&] { browser_.ScrollBarThumbDragged(position); });
}

void MainWindow::Released() {
    HandleEvent([&] { browser_.ScrollBarReleased(); });
}

LRESULT MainWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    // With wParam nonzero, rgrc[0] holds the proposed window rectangle, which becomes the client
    // rectangle. Returning 0 keeps the client area at the top-left of the shrunk rectangle.
    case WM_NCCALCSIZE: {
        // The one-pixel edge lies outside the client area.
        RECT* client = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0]
                              : reinterpret_cast<RECT*>(lParam);
        ::InflateRect(client, -layout::kEdge, -layout::kEdge);
        return 0;
    }
    // Not passed on, so the system draws no frame of its own.
    case WM_NCPAINT:
        PaintEdge();
        return 0;
    // TRUE lets the activation change go ahead, and the system does not draw its frame.
    case WM_NCACTIVATE:
        PaintEdge();
        return TRUE;
    case WM_NCHITTEST: {
        // The client area no panel covers is the header strip: it drags the window.
        const LRESULT hit = Window::HandleMessage(message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_SHOWWINDOW:
        if (wParam && startOnShow_)
            StartUpOnce(); // before the window reaches the screen: its first frame is complete
        break;
    // WM_SIZE with SIZE_RESTORED is how a window first shown minimised gets its start-up. The
    // WM_SIZE that CreateWindowEx sends is held back by built_.
    case WM_SIZE:
        if (wParam == SIZE_RESTORED)
            StartUpOnce();
        break;
    case WM_ACTIVATE:
        // HIWORD(wParam) is nonzero when the window is minimised, so activating a minimised window
        // starts nothing.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            StartUpOnce();
            FocusList(); // the keys go on reaching the list
        }
        return 0;
    // Focus given to the main window moves on to the list.
    case WM_SETFOCUS:
        FocusList();
        return 0;
    case WM_MOUSEWHEEL: {
        // The list holds the focus, so the wheel acts on it wherever the pointer is.
        const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
        // A notch usually gives plus or minus 120 (WHEEL_DELTA). Wheel turns before start-up are
        // ignored.
        if (startupDone_ && delta != 0)
            HandleEvent([&] { browser_.ListWheel(delta); });
        return 0;
    }
    // Blink steps go through HandleEvent like the other events, so they are guarded and a pending
    // close can follow.
    case WM_TIMER:
        if (wParam == kToLightTimer)
            HandleEvent([this] { BlinkToLight(); });
        else if (wParam == kToDarkTimer)
            HandleEvent([this] { BlinkToDark(); });
        return 0;
    // Posted by MainWindowAccessible::PressLater; the press runs here, outside the reader's call.
    case kAccessiblePressMessage:
        accessible_.RunPress(wParam, lParam);
        return 0;
    case kReportLaterMessage:
        ReportWaitingFailures();
        CloseWhenModalWindowsEnded();
        return 0;
    // Nothing is erased, because the buffered WM_PAINT draws the whole area.
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintBuffered(Handle(), [this](HDC dc, const RECT& clip) {
            controls_.Paint(Parent::Window, dc, clip);
        });
        return 0;
    // Not passed on to the default handling, which would destroy the window at once while modal
    // windows are still open.
    case WM_CLOSE:
        RequestClose();
        return 0;
    case WM_DESTROY:
        // Accessible objects still held by readers no longer reach this window. The quit message
        // then ends the message loop.
        accessible_.Disconnect();
        ::KillTimer(Handle(), kToLightTimer);
        ::KillTimer(Handle(), kToDarkTimer);
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return Window::HandleMessage(message, wParam, lParam);
}

} // namespace disc::win32
