// The Windows program: the browser's window on the disc that is the working folder, until the
// window is closed; the status is 0 however it is closed.
#include "win32/MainWindow.h"
#include "win32/MessageLoop.h"
#include "win32/ProgramTitle.h"

#include <objbase.h>
#include <windows.h>

#include <filesystem>
#include <system_error>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
    // The shell's "open" may hand a path to extensions that need COM on this thread.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    std::error_code error;
    std::filesystem::path disc = std::filesystem::current_path(error);
    if (error)
        disc = L".";
    disc::win32::MainWindow window(disc, disc::win32::ProgramTitle());
    if (window.Create(showCommand))
        disc::win32::RunMessageLoop();
    return 0;
}
