// The Windows window tests' eyes and hands inside Wine, where X tools see no Windows state:
//   wine_probe record FILE ARG...   appends "COUNT|ARG1" to FILE (UTF-8): the program a file
//                                   association names, standing in for what "open" would start
//   wine_probe box                  prints the message box's caption and text, "CAPTION|TEXT"
//   wine_probe client TITLE         prints the client size of the top-level window TITLE, "WxH"
//   wine_probe state TITLE          prints "minimised" or "shown" for the top-level window TITLE
//   wine_probe foreground           prints the foreground window's title and its focus's class,
//                                   "TITLE|CLASS"
//   wine_probe ok                   presses the message box's OK button
//   wine_probe responds TITLE       prints "yes" when the top-level window TITLE's program
//                                   answers a message within 5 s, "no" when it does not
//   wine_probe close TITLE          posts WM_CLOSE to the top-level window TITLE, as the task
//                                   bar's or Task Manager's close does
// Status 1 when the window is not there, 2 on a wrong command line.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          size, nullptr, nullptr);
    return bytes;
}

void Print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The top-level window titled `title` that is not a message box (which shares the title).
HWND FindTopLevel(const wchar_t* title) {
    HWND window = nullptr;
    while ((window = ::FindWindowExW(nullptr, window, nullptr, title))) {
        wchar_t name[16] = {};
        ::GetClassNameW(window, name, 16);
        if (std::wstring(name) != L"#32770")
            return window;
    }
    return nullptr;
}

int Record(int argc, wchar_t** argv) {
    FILE* file = _wfopen(argv[2], L"ab");
    if (!file)
        return 1;
    const std::string line =
        std::to_string(argc - 3) + "|" + (argc > 3 ? Utf8(argv[3]) : std::string()) + "\n";
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 0;
}

int Box() {
    const HWND box = ::FindWindowW(L"#32770", nullptr);
    if (!box)
        return 1;
    // The message box's text is its static control 0xFFFF.
    const HWND text = ::GetDlgItem(box, 0xFFFF);
    Print(Utf8(TextOf(box)) + "|" + (text ? Utf8(TextOf(text)) : std::string()));
    return 0;
}

int PressOk() {
    const HWND box = ::FindWindowW(L"#32770", nullptr);
    const HWND ok = box ? ::GetDlgItem(box, IDOK) : nullptr;
    return ok && ::PostMessageW(ok, BM_CLICK, 0, 0) ? 0 : 1;
}

int Responds(const wchar_t* title) {
    const HWND window = FindTopLevel(title);
    if (!window)
        return 1;
    DWORD_PTR result = 0;
    const bool answered =
        ::SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &result) != 0;
    Print(answered ? "yes" : "no");
    return 0;
}

int Client(const wchar_t* title) {
    const HWND window = FindTopLevel(title);
    if (!window)
        return 1;
    RECT client{};
    ::GetClientRect(window, &client);
    Print(std::to_string(client.right) + "x" + std::to_string(client.bottom));
    return 0;
}

int State(const wchar_t* title) {
    const HWND window = FindTopLevel(title);
    if (!window)
        return 1;
    Print(::IsIconic(window) ? "minimised" : "shown");
    return 0;
}

int Foreground() {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    const HWND window = ::GetForegroundWindow();
    ::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &info);
    wchar_t name[64] = {};
    ::GetClassNameW(info.hwndFocus, name, 64);
    Print(Utf8(TextOf(window)) + "|" + Utf8(name));
    return window ? 0 : 1;
}

int Close(const wchar_t* title) {
    const HWND window = FindTopLevel(title);
    return window && ::PostMessageW(window, WM_CLOSE, 0, 0) ? 0 : 1;
}

} // namespace

int main() {
    _setmode(_fileno(stdout), _O_BINARY); // lines end in "\n" alone, as the scripts read them
    int argc = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
    if (!argv || argc < 2)
        return 2;
    const std::wstring command = argv[1];
    if (command == L"record" && argc >= 3)
        return Record(argc, argv);
    if (command == L"box")
        return Box();
    if (command == L"ok")
        return PressOk();
    if (command == L"responds" && argc == 3)
        return Responds(argv[2]);
    if (command == L"client" && argc == 3)
        return Client(argv[2]);
    if (command == L"state" && argc == 3)
        return State(argv[2]);
    if (command == L"foreground")
        return Foreground();
    if (command == L"close" && argc == 3)
        return Close(argv[2]);
    return 2;
}
