#pragma once

#include "browser/ListWindow.h"
#include "win32/Window.h"

#include <functional>

namespace disc::win32 {

// The list behind the slots as the keyboard sees it: a window of no width that holds the
// keyboard focus and hands every key-down (auto-repeated ones too) to the list's rules.
class ListKeys : public Window {
  public:
    using KeyHandler = std::function<void(ListKey key, bool enter, bool ctrl, bool shift)>;

    explicit ListKeys(KeyHandler onKey) : onKey_(std::move(onKey)) {}
    bool Create(HWND parent, const RECT& bounds);

  protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    KeyHandler onKey_;
};

} // namespace disc::win32
