#pragma once

#include <windows.h>

#include <functional>

namespace disc::win32 {

// A window whose messages go to this object. The object owns its window: destroying the object
// destroys the window, and a window destroyed first (with its parent) leaves the object
// without one (Handle() null).
class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return hwnd_; }

    // What answers WM_GETOBJECT, a screen reader's request for the window's object; where it
    // answers 0, the window answers as it would without it.
    using ObjectAnswer = std::function<LRESULT(WPARAM wParam, LPARAM lParam)>;
    void SetObjectAnswer(ObjectAnswer answer) { objectAnswer_ = std::move(answer); }

  protected:
    // Registers a window class for windows of this program, once per name.
    static void RegisterClassOnce(const wchar_t* name, UINT style, HCURSOR cursor,
                                  HBRUSH background, HICON icon = nullptr);
    // Creates this object's window of a class registered above. False when it could not be
    // made.
    bool Create(const wchar_t* className, DWORD exStyle, DWORD style, const wchar_t* title,
                const RECT& bounds, HWND parent);

    // Every message of the window; DefWindowProcW unless overridden.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    HWND hwnd_ = nullptr;
    ObjectAnswer objectAnswer_;
};

// The cursors the controls show.
HCURSOR ArrowCursor();
HCURSOR HandCursor();

} // namespace disc::win32
