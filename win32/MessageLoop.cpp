/*
 * Pumps the thread's messages until WM_QUIT or a GetMessageW failure (-1), checking `afterEach`
 * after each dispatch.
 */
#include "win32/MessageLoop.h"

#include <windows.h>

namespace disc::win32 {

void RunMessageLoop(const std::function<bool()>& afterEach) {
    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
        if (afterEach && !afterEach())
            return;
    }
}

} // namespace disc::win32
