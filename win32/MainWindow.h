#pragma once

#include "browser/Browser.h"
#include "win32/ControlSet.h"
#include "win32/ListKeys.h"
#include "win32/MainWindowAccessible.h"
#include "win32/MainWindowView.h"
#include "win32/Panel.h"
#include "win32/ScrollBar.h"
#include "win32/ScrollBox.h"
#include "win32/ShellOpener.h"
#include "win32/Window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace disc::win32 {

// The browser's one window: borderless, 800 x 600 at its place, built from the window table.
// It shows what the browsing rules set (through MainWindowView) and hands every event to them
// through the failure boundary. Its one-pixel edge lies outside its client area; the client
// area that no panel covers, the header strip, answers the system as a title bar, so it drags
// the window. The start-up sequence runs once, when the window is first shown (not minimised)
// or activated, before any input is handled; both blink timers run from its creation.
class MainWindow : public Window, private PointerListener, private ScrollBarListener {
  public:
    MainWindow(const std::filesystem::path& discRoot, std::wstring title);
    ~MainWindow() override;

    // Makes the window and shows it as `showCommand` asks. False when it could not be made.
    bool Create(int showCommand);

    // For the start-up probe: whether the start-up sequence has run.
    bool StartupDone() const { return startupDone_; }

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    friend class MainWindowView;
    friend class MainWindowAccessible;

    void BuildControls();
    // The failure boundary around an event's handling; a close asked for meanwhile follows.
    void HandleEvent(const std::function<void()>& handler);
    void StartUpOnce();
    void ControlChanged(ControlEntry& entry, const RECT& before);
    void FocusList();
    void PaintEdge();
    void RequestClose();
    void CloseWhenModalWindowsEnded();

    // Blink of the sub-item captions.
    void SetTimerRunning(UINT_PTR timer, bool running);
    void BlinkToLight();
    void BlinkToDark();
    void StopBlink();
    void SetSubItemColours(Rgb colour);

    // The pointer over the controls (PointerListener), as the event table routes it.
    void MouseDown(ControlEntry& control) override;
    void Click(ControlEntry& control) override;
    void DoubleClick(ControlEntry& control) override;
    void MouseMove(ControlEntry& control) override;
    // What a click on the control does (on a main menu entry, a press by a pointer that lit
    // its marker first), as a screen reader asks it.
    void Press(ControlEntry& control);

    // The list's scroll bar (ScrollBarListener).
    void ScrollBarUsed() override;
    void LineStep(int direction) override;
    void TrackPage(int direction) override;
    void ThumbDragged(int position) override;
    void Released() override;

    // What the controls' events do, each for a member of its family (1 for a single control).
    void MenuPress(int menu);
    void MenuHover(int menu);
    void SubItemPress(int subItem);
    void SubItemHover(int);
    void SlotPress(int slot);
    void SlotOpen(int slot);
    void PreviewPress(int);
    void PreviewHover(int);
    void BackgroundHover(int);
    void MinimisePress(int);
    void ClosePress(int);
    void WebLinkPress(int);

    struct PointerEvents;
    static const PointerEvents* EventsFor(const ControlEntry& control);
    static int MemberOf(const ControlEntry& control);

    std::wstring title_;
    ControlSet controls_;
    MainWindowView view_{*this};
    ShellOpener opener_;
    Browser browser_;
    Panel contentPanel_{controls_, layout::Parent::ContentPanel, *this};
    Panel cornerPanel_{controls_, layout::Parent::CornerPanel, *this};
    ListKeys list_;
    ScrollBar listScrollBar_{*this};
    ScrollBox descriptionBox_{controls_, Control::Description};
    ScrollBar descriptionScrollBar_{descriptionBox_};
    MainWindowAccessible accessible_{*this};
    bool built_ = false;
    bool startOnShow_ = true;
    bool startupDone_ = false;
    bool closeRequested_ = false;
    bool toLightRunning_ = false;
    bool toDarkRunning_ = false;
};

} // namespace disc::win32
