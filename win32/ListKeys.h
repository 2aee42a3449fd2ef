#pragma once

#include "browser/ListWindow.h"
#include "win32/Window.h"

#include <functional>

namespace disc::win32 {

// The list behind the slots as the keyboard sees it: a window that holds the keyboard focus
// and hands every key-down (auto-repeated ones too) to the list's rules. It shows nothing of
// its own: where it has a width (before the start-up gives it none), it shows what lies
// behind it in its parent, which `paintBehind` draws (in the parent's coordinates).
class ListKeys : public Window {
  public:
    using KeyHandler = std::function<void(ListKey key, bool enter, bool ctrl, bool shift)>;
    using BehindPainter = std::function<void(HDC dc, const RECT& clip)>;

    ListKeys(KeyHandler onKey, BehindPainter paintBehind)
        : onKey_(std::move(onKey)), paintBehind_(std::move(paintBehind)) {}
    bool Create(HWND parent, const RECT& bounds);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    KeyHandler onKey_;
    BehindPainter paintBehind_;
};

} // namespace disc::win32
