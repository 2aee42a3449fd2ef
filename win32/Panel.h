#pragma once

#include "win32/ControlSet.h"
#include "win32/Window.h"

namespace disc::win32 {

// What the pointer does over the controls without a window of their own.
class PointerListener {
  public:
    virtual ~PointerListener() = default;
    // Any button went down over it (also the second press of a double click).
    virtual void MouseDown(ControlEntry& control) = 0;
    // The left button went down and up over it.
    virtual void Click(ControlEntry& control) = 0;
    virtual void DoubleClick(ControlEntry& control) = 0;
    virtual void MouseMove(ControlEntry& control) = 0;
};

// A borderless panel: a window that paints the controls of the window table it holds (the
// ones without a window of their own) and tells which of them the pointer acts on, the
// topmost shown one under it. A press keeps the pointer until the button goes up, so the
// pressed control hears the moves and is clicked only when the button goes up over it.
class Panel : public Window {
  public:
    Panel(ControlSet& controls, layout::Parent holds, PointerListener& listener)
        : controls_(controls), holds_(holds), listener_(listener) {}
    bool Create(HWND parent, const RECT& bounds);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    ControlEntry* At(LPARAM lParam);

    ControlSet& controls_;
    layout::Parent holds_;
    PointerListener& listener_;
    ControlEntry* pressed_ = nullptr;
};

} // namespace disc::win32
