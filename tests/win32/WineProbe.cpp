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
//   wine_probe tree TITLE           prints what a screen reader reads of the top-level window
//                                   TITLE's client area (AccessibleObjectFromWindow), one
//                                   "ROLE | NAME | STATES" line for each object, indented by
//                                   its depth, in the order of the children
//   wine_probe focus TITLE          prints the name of the object the client area says has
//                                   the focus, and of the list's selection: "FOCUS|SELECTION"
//   wine_probe where TITLE ROLE NAME  prints the object's place on the screen, "X Y W H"
//   wine_probe press TITLE ROLE NAME  does the object's default action; prints its name
//   wine_probe at X Y               prints the object at the screen point (X, Y) as a reader
//                                   tracking the pointer finds it (AccessibleObjectFromPoint),
//                                   "ROLE | NAME"
//   wine_probe events TITLE SECONDS   prints "listening", then what the window's program tells
//                                   screen readers of focus and selection, one
//                                   "focus|selection | ROLE | NAME" line for each event, until
//                                   the window is gone (at most SECONDS)
// Status 1 when the window is not there, 2 on a wrong command line.
#include <windows.h>

#include <oleacc.h>
#include <shellapi.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <io.h>
#include <memory>
#include <string>
#include <vector>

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

// A screen reader's view through Microsoft Active Accessibility.

struct Released {
    void operator()(IUnknown* object) const {
        if (object)
            object->Release();
    }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Released>;

VARIANT Self() {
    VARIANT self;
    ::VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

std::string RoleText(IAccessible* object) {
    static const std::pair<LONG, const char*> kRoles[] = {
        {ROLE_SYSTEM_CLIENT, "client"},          {ROLE_SYSTEM_STATICTEXT, "text"},
        {ROLE_SYSTEM_PUSHBUTTON, "push button"}, {ROLE_SYSTEM_MENUBAR, "menu bar"},
        {ROLE_SYSTEM_MENUITEM, "menu item"},     {ROLE_SYSTEM_PAGETABLIST, "page tab list"},
        {ROLE_SYSTEM_PAGETAB, "page tab"},       {ROLE_SYSTEM_LIST, "list"},
        {ROLE_SYSTEM_LISTITEM, "list item"},     {ROLE_SYSTEM_LINK, "link"},
        {ROLE_SYSTEM_GRAPHIC, "graphic"},
    };
    VARIANT role;
    ::VariantInit(&role);
    if (FAILED(object->get_accRole(Self(), &role)) || role.vt != VT_I4)
        return "?";
    for (const auto& [value, text] : kRoles) {
        if (role.lVal == value)
            return text;
    }
    return "role " + std::to_string(role.lVal);
}

std::string NameOf(IAccessible* object) {
    BSTR name = nullptr;
    if (object->get_accName(Self(), &name) != S_OK || !name)
        return {};
    const std::string text = Utf8(std::wstring(name, ::SysStringLen(name)));
    ::SysFreeString(name);
    return text;
}

std::string StatesOf(IAccessible* object) {
    static const std::pair<LONG, const char*> kStates[] = {
        {STATE_SYSTEM_SELECTED, "selected"},
        {STATE_SYSTEM_FOCUSED, "focused"},
        {STATE_SYSTEM_INVISIBLE, "invisible"},
        {STATE_SYSTEM_OFFSCREEN, "offscreen"},
    };
    VARIANT state;
    ::VariantInit(&state);
    if (FAILED(object->get_accState(Self(), &state)) || state.vt != VT_I4)
        return "?";
    std::string text;
    for (const auto& [value, name] : kStates) {
        if (state.lVal & value)
            text += (text.empty() ? "" : " ") + std::string(name);
    }
    return text;
}

// The object a VARIANT names among `parent`'s children; null for a simple element.
AccessiblePtr ObjectOf(IAccessible* parent, VARIANT& child) {
    IAccessible* object = nullptr;
    if (child.vt == VT_DISPATCH && child.pdispVal) {
        child.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
    } else if (child.vt == VT_I4) {
        IDispatch* dispatch = nullptr;
        if (parent->get_accChild(child, &dispatch) == S_OK && dispatch) {
            dispatch->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object));
            dispatch->Release();
        }
    }
    ::VariantClear(&child);
    return AccessiblePtr(object);
}

std::vector<AccessiblePtr> ChildrenOf(IAccessible* object) {
    long count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> found(static_cast<std::size_t>(count));
    long got = 0;
    std::vector<AccessiblePtr> children;
    if (count <= 0 || FAILED(::AccessibleChildren(object, 0, count, found.data(), &got)))
        return children;
    for (long i = 0; i < got; ++i)
        children.push_back(ObjectOf(object, found[static_cast<std::size_t>(i)]));
    return children;
}

AccessiblePtr ClientOf(const wchar_t* title) {
    const HWND window = FindTopLevel(title);
    IAccessible* client = nullptr;
    if (!window || FAILED(::AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                                       __uuidof(IAccessible),
                                                       reinterpret_cast<void**>(&client))))
        return nullptr;
    return AccessiblePtr(client);
}

// Visits `object` and its descendants in order; stops when `visit` returns false.
bool Walk(IAccessible* object, int depth,
          const std::function<bool(IAccessible*, int depth)>& visit) {
    if (!visit(object, depth))
        return false;
    for (AccessiblePtr& child : ChildrenOf(object)) {
        if (child && !Walk(child.get(), depth + 1, visit))
            return false;
    }
    return true;
}

AccessiblePtr Find(const wchar_t* title, const std::string& role, const std::string& name) {
    AccessiblePtr client = ClientOf(title);
    AccessiblePtr found;
    if (client) {
        Walk(client.get(), 0, [&](IAccessible* object, int) {
            if (RoleText(object) != role || NameOf(object) != name)
                return true;
            object->AddRef();
            found.reset(object);
            return false;
        });
    }
    return found;
}

int Tree(const wchar_t* title) {
    AccessiblePtr client = ClientOf(title);
    if (!client)
        return 1;
    Walk(client.get(), 0, [](IAccessible* object, int depth) {
        Print(std::string(static_cast<std::size_t>(depth) * 2, ' ') + RoleText(object) + " | " +
              NameOf(object) + " | " + StatesOf(object));
        return true;
    });
    return 0;
}

// Visits `object` and its descendants as a reader moving through the tree does, with
// accNavigate: the first child, then each next one (or the last, then each previous one).
void Navigate(IAccessible* object, int depth, bool backwards,
              const std::function<void(IAccessible*, int depth)>& visit) {
    visit(object, depth);
    VARIANT child;
    ::VariantInit(&child);
    if (object->accNavigate(backwards ? NAVDIR_LASTCHILD : NAVDIR_FIRSTCHILD, Self(), &child) !=
        S_OK)
        return;
    for (AccessiblePtr current = ObjectOf(object, child); current;) {
        Navigate(current.get(), depth + 1, backwards, visit);
        VARIANT next;
        ::VariantInit(&next);
        if (current->accNavigate(backwards ? NAVDIR_PREVIOUS : NAVDIR_NEXT, Self(), &next) != S_OK)
            break;
        current = ObjectOf(current.get(), next);
    }
}

// The tree as Tree prints it, read through accNavigate; "back": each node's children last first.
int NavigatedTree(const wchar_t* title, bool backwards) {
    AccessiblePtr client = ClientOf(title);
    if (!client)
        return 1;
    Navigate(client.get(), 0, backwards, [](IAccessible* object, int depth) {
        Print(std::string(static_cast<std::size_t>(depth) * 2, ' ') + RoleText(object) + " | " +
              NameOf(object) + " | " + StatesOf(object));
    });
    return 0;
}

std::string NameOfFound(IAccessible* object, VARIANT found) {
    AccessiblePtr child = ObjectOf(object, found);
    return child ? NameOf(child.get()) : std::string();
}

int Focus(const wchar_t* title) {
    AccessiblePtr client = ClientOf(title);
    AccessiblePtr list = Find(title, "list", "Список");
    if (!client || !list)
        return 1;
    VARIANT focus, selection;
    ::VariantInit(&focus);
    ::VariantInit(&selection);
    client->get_accFocus(&focus);
    list->get_accSelection(&selection);
    Print(NameOfFound(client.get(), focus) + "|" + NameOfFound(list.get(), selection));
    return 0;
}

int Where(const wchar_t* title, const std::wstring& role, const std::wstring& name) {
    AccessiblePtr object = Find(title, Utf8(role), Utf8(name));
    long x = 0, y = 0, w = 0, h = 0;
    if (!object || FAILED(object->accLocation(&x, &y, &w, &h, Self())))
        return 1;
    Print(std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
          std::to_string(h));
    return 0;
}

int Press(const wchar_t* title, const std::wstring& role, const std::wstring& name) {
    AccessiblePtr object = Find(title, Utf8(role), Utf8(name));
    if (!object)
        return 1;
    BSTR action = nullptr;
    if (object->get_accDefaultAction(Self(), &action) != S_OK || !action)
        return 1;
    Print(Utf8(std::wstring(action, ::SysStringLen(action))));
    ::SysFreeString(action);
    return SUCCEEDED(object->accDoDefaultAction(Self())) ? 0 : 1;
}

int At(const std::wstring& x, const std::wstring& y) {
    IAccessible* object = nullptr;
    VARIANT child;
    ::VariantInit(&child);
    if (FAILED(::AccessibleObjectFromPoint({std::stoi(x), std::stoi(y)}, &object, &child)) ||
        !object)
        return 1;
    AccessiblePtr found(object);
    AccessiblePtr held;
    if (child.vt == VT_I4 && child.lVal != CHILDID_SELF) {
        held = ObjectOf(object, child);
        if (held)
            object = held.get();
    }
    Print(RoleText(object) + " | " + NameOf(object));
    return 0;
}

std::string NameOfChild(IAccessible* object, VARIANT child) {
    BSTR name = nullptr;
    if (object->get_accName(child, &name) != S_OK || !name)
        return {};
    const std::string text = Utf8(std::wstring(name, ::SysStringLen(name)));
    ::SysFreeString(name);
    return text;
}

void CALLBACK OnEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                      DWORD) {
    IAccessible* source = nullptr;
    VARIANT which;
    ::VariantInit(&which);
    if (FAILED(::AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                           static_cast<DWORD>(child), &source, &which)) ||
        !source)
        return;
    AccessiblePtr held(source);
    const bool self = which.vt == VT_I4 && which.lVal == CHILDID_SELF;
    Print(std::string(event == EVENT_OBJECT_FOCUS ? "focus" : "selection") + " | " +
          (self ? RoleText(source) : std::string("element")) + " | " + NameOfChild(source, which));
    std::fflush(stdout);
}

int Events(const wchar_t* title, int seconds) {
    const HWND window = FindTopLevel(title);
    if (!window)
        return 1;
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    const HWINEVENTHOOK hook =
        ::SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_SELECTION, nullptr, &OnEvent, process, 0,
                          WINEVENT_OUTOFCONTEXT);
    if (!hook)
        return 1;
    Print("listening");
    std::fflush(stdout);
    // Until the window is gone, or the time is up.
    constexpr UINT kCheckMs = 200;
    ::SetTimer(nullptr, 0, kCheckMs, nullptr);
    MSG message;
    for (int checks = seconds * 1000 / kCheckMs;
         checks > 0 && ::GetMessageW(&message, nullptr, 0, 0) > 0;) {
        if (message.message == WM_TIMER) {
            if (!::IsWindow(window))
                break;
            --checks;
        }
        ::DispatchMessageW(&message);
    }
    ::UnhookWinEvent(hook);
    return 0;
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
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (command == L"tree" && argc == 3)
        return Tree(argv[2]);
    if (command == L"navigate" && (argc == 3 || argc == 4))
        return NavigatedTree(argv[2], argc == 4 && std::wstring(argv[3]) == L"back");
    if (command == L"focus" && argc == 3)
        return Focus(argv[2]);
    if (command == L"where" && argc == 5)
        return Where(argv[2], argv[3], argv[4]);
    if (command == L"events" && argc == 4)
        return Events(argv[2], std::stoi(argv[3]));
    if (command == L"at" && argc == 4)
        return At(argv[2], argv[3]);
    if (command == L"press" && argc == 5)
        return Press(argv[2], argv[3], argv[4]);
    return 2;
}
