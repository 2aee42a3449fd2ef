/*
 * Answers MSAA screen readers for the main window with a tree: the client at the root, fixed nodes
 * from the layout's AccessibleNodes table grouped by AccessibleGroup, and list items generated
 * from the browser's current section. Elements are plain values (kind, index, section), and each
 * query rebuilds its answer from the table and the browser's state; only last_ is kept, for change
 * events. AnswerGetObject hands out objects that share connection_, which Disconnect clears when
 * the window goes. AnnounceChanges compares the state after each event and raises events for it.
 * Presses asked for by a reader are posted and later run through MainWindow::Press.
 */
#include "win32/MainWindowAccessible.h"

#include "text/WideText.h"
#include "win32/AccessibleObject.h"
#include "win32/MainWindow.h"

#include <algorithm>
#include <oleacc.h>

namespace disc::win32 {

namespace {

using layout::AccessibleGroup;
using layout::AccessibleNode;
using layout::AccessibleNodes;
using layout::AccessibleRole;
using Kind = AccessibleElement::Kind;

// Widens each UTF-16 unit to a wchar_t; on Windows wchar_t holds 16 bits, so the text keeps its
// units.
std::wstring Wide(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

// The table keeps node names and descriptions as UTF-8.
std::wstring WideFromUtf8(const char* text) {
    return BytesToWide(text, kCodePageUtf8);
}

AccessibleElement NodeElement(int index) {
    return {Kind::Node, index, 0};
}

// The node that holds the group `group`'s members; none for the window's.
std::optional<int> HolderOf(AccessibleGroup group) {
    // The first node whose holds names the group. No node holds the window's group.
    const auto& nodes = AccessibleNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].holds == group)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Members are listed in table order, and ChildById and Sibling number them by that order.
std::vector<AccessibleElement> Members(AccessibleGroup group) {
    std::vector<AccessibleElement> found;
    const auto& nodes = AccessibleNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].group == group)
            found.push_back(NodeElement(static_cast<int>(i)));
    }
    return found;
}

// The first node with the List role, or a default element when the table has none.
AccessibleElement ListNode() {
    const auto& nodes = AccessibleNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].role == AccessibleRole::List)
            return NodeElement(static_cast<int>(i));
    }
    return AccessibleElement{};
}

// Finds the node that shows selection for entry number index of the group, for example a
// CurrentMenu node for the current menu number.
std::optional<int> SelectedNode(layout::SelectedWhen group, int index) {
    const auto& nodes = AccessibleNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].selectedWhen == group && nodes[i].index == index)
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Text, and any role not listed, is reported as static text.
DWORD RoleOf(AccessibleRole role) {
    using R = AccessibleRole;
    switch (role) {
    case R::Heading:
        return ROLE_SYSTEM_STATICTEXT; // MSAA has no heading
    case R::MenuBar:
        return ROLE_SYSTEM_MENUBAR;
    case R::MenuItem:
        return ROLE_SYSTEM_MENUITEM;
    case R::TabList:
        return ROLE_SYSTEM_PAGETABLIST;
    case R::Tab:
        return ROLE_SYSTEM_PAGETAB;
    case R::List:
        return ROLE_SYSTEM_LIST;
    case R::Button:
        return ROLE_SYSTEM_PUSHBUTTON;
    case R::Link:
        return ROLE_SYSTEM_LINK;
    case R::Picture:
        return ROLE_SYSTEM_GRAPHIC;
    case R::Text:
        break;
    }
    return ROLE_SYSTEM_STATICTEXT;
}

// A null window gives an empty rectangle.
RECT ScreenRectOfWindow(HWND window) {
    RECT r{};
    if (window)
        ::GetWindowRect(window, &r);
    return r;
}

// How a press asked for is queued: the element's kind and section in wParam, its index in
// lParam.
constexpr WPARAM kPressItemFlag = 1;

} // namespace

// connection_ holds a pointer to this object, and every accessible object made later shares it to
// reach the window.
MainWindowAccessible::MainWindowAccessible(MainWindow& window)
    : window_(window), connection_(std::make_shared<MainWindowAccessible*>(this)) {}

// Clears the shared pointer, so objects that outlive this one no longer reach it.
MainWindowAccessible::~MainWindowAccessible() {
    Disconnect();
}

AccessibleElement MainWindowAccessible::ListElement() {
    return ListNode();
}

void MainWindowAccessible::Disconnect() {
    *connection_ = nullptr;
}

HWND MainWindowAccessible::WindowHandle() const {
    return window_.Handle();
}

LRESULT MainWindowAccessible::AnswerGetObject(const AccessibleElement& element, WPARAM wParam,
                                              LPARAM lParam) {
    // Only requests for the client object are answered, and only while connected; any other
    // request gets 0.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT) || !*connection_)
        return 0;
    IAccessible* object = NewAccessibleObject(connection_, element);
    // LresultFromObject takes its own reference, so releasing ours leaves the object to the
    // reader.
    const LRESULT result = ::LresultFromObject(__uuidof(IAccessible), wParam, object);
    object->Release();
    return result;
}

// Snapshots the state and compares it with last_. When nothing has changed it returns at once, so
// calling it after every event costs little.
void MainWindowAccessible::AnnounceChanges() {
    const layout::AccessibleState now = layout::AccessibleState::Of(window_.browser_);
    if (now == last_)
        return;
    const layout::AccessibleState before = last_;
    last_ = now;
    if (now.menu != before.menu)
        NotifySelected(layout::SelectedWhen::CurrentMenu, now.menu);
    if (now.subItem != before.subItem)
        NotifySelected(layout::SelectedWhen::CurrentSubItem, now.subItem);

    const HWND list = window_.list_.Handle();
    const bool otherItems = now.OtherItemsThan(before);
    if (otherItems)
        ::NotifyWinEvent(EVENT_OBJECT_REORDER, list, OBJID_CLIENT, CHILDID_SELF);
    // No selection event is sent when the items and the row are both unchanged, or when the list
    // is empty. Row 4, for example, is announced as child 5.
    if ((!otherItems && now.currentRow == before.currentRow) || now.itemCount == 0)
        return;
    // The list's children are its items by number from 1.
    const LONG item = now.currentRow + 1;
    ::NotifyWinEvent(EVENT_OBJECT_SELECTION, list, OBJID_CLIENT, item);
    // Focus moves to the item only while the list holds the keyboard focus.
    if (ListHasFocus())
        ::NotifyWinEvent(EVENT_OBJECT_FOCUS, list, OBJID_CLIENT, item);
}

// Node child ids are kNodeChildIdBase plus the table index, which ChildById decodes the same way.
void MainWindowAccessible::NotifySelected(layout::SelectedWhen group, int index) const {
    if (const std::optional<int> node = SelectedNode(group, index))
        ::NotifyWinEvent(EVENT_OBJECT_SELECTION, window_.Handle(), OBJID_CLIENT,
                         kNodeChildIdBase + *node);
}

// Only nodes without a fixed name take their name from the caption, so only they announce a name
// change.
void MainWindowAccessible::CaptionChanged(Control control) {
    const auto& nodes = AccessibleNodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].control == control && !nodes[i].name)
            ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window_.Handle(), OBJID_CLIENT,
                             kNodeChildIdBase + static_cast<LONG>(i));
    }
}

// An item carries its section shifted left by one, with the flag in bit 0: section 2, row 7 gives
// wParam 5 and lParam 7. A node carries wParam 0 and its table index.
void MainWindowAccessible::PressLater(const AccessibleElement& e) const {
    const WPARAM how =
        e.kind == Kind::Item ? (static_cast<WPARAM>(e.section) << 1) | kPressItemFlag : 0;
    ::PostMessageW(window_.Handle(), kAccessiblePressMessage, how, e.index);
}

void MainWindowAccessible::RunPress(WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(lParam);
    // The element is checked again when the message is run, because the section or rows may have
    // changed since it was posted. An item is pressed through the slot that shows it; a row
    // scrolled out (slot 0) is not pressed.
    if (wParam & kPressItemFlag) {
        const AccessibleElement item{Kind::Item, index, static_cast<int>(wParam >> 1)};
        const int slot = IsValid(item) ? layout::SlotOfRow(window_.browser_, index) : 0;
        if (slot != 0)
            window_.Press(window_.controls_.Entry(SlotControl(slot)));
        return;
    }
    const AccessibleElement node = NodeElement(index);
    // A node must still exist and be pressable, which means shown and marked pressable in the
    // table.
    if (!IsValid(node) || !Pressable(node))
        return;
    if (ControlEntry* entry = EntryOf(NodeOf(node)))
        window_.Press(*entry);
}

// An item stops being valid once the section changes or its row reaches the item count.
bool MainWindowAccessible::IsValid(const AccessibleElement& e) const {
    switch (e.kind) {
    case Kind::Client:
        return true;
    case Kind::Node:
        return e.index >= 0 && e.index < static_cast<int>(AccessibleNodes().size());
    case Kind::Item:
        return e.section == window_.browser_.State().CurrentSection && e.index >= 0 &&
               e.index < ItemCount();
    }
    return false;
}

// No bounds check here; callers pass elements they have already checked.
const AccessibleNode& MainWindowAccessible::NodeOf(const AccessibleElement& e) const {
    return AccessibleNodes()[static_cast<std::size_t>(e.index)];
}

// A node finds its control by id first and by role second. Nodes with neither, such as group
// holders, have no entry.
ControlEntry* MainWindowAccessible::EntryOf(const AccessibleNode& node) const {
    if (node.control != Control::Count)
        return &window_.controls_.Entry(node.control);
    if (node.controlRole != layout::Role::None)
        return window_.controls_.ByRole(node.controlRole);
    return nullptr;
}

// A control with its own window counts as shown when that window is visible. A drawn control needs
// its visible flag and a visible parent window.
bool MainWindowAccessible::Shows(const ControlEntry& entry) const {
    if (entry.window)
        return ::IsWindowVisible(entry.window) != FALSE;
    const HWND parent = window_.controls_.ParentWindow(entry.spec->parent);
    return entry.visible && parent && ::IsWindowVisible(parent);
}

bool MainWindowAccessible::ListHasFocus() const {
    return window_.list_.Handle() && ::GetFocus() == window_.list_.Handle();
}

int MainWindowAccessible::ItemCount() const {
    const Browser& b = window_.browser_;
    return b.GetCatalogue().ItemCount(b.State().CurrentSection);
}

int MainWindowAccessible::CurrentRow() const {
    return window_.browser_.List().CurrentRow();
}

// A node's parent is the node that holds its group, or the default element for the window's group.
// An item's parent is the list node.
std::optional<AccessibleElement> MainWindowAccessible::Parent(const AccessibleElement& e) const {
    switch (e.kind) {
    case Kind::Client:
        return std::nullopt;
    case Kind::Node:
        if (const std::optional<int> holder = HolderOf(NodeOf(e).group))
            return NodeElement(*holder);
        return AccessibleElement{};
    case Kind::Item:
        break;
    }
    return ListNode();
}

std::vector<AccessibleElement> MainWindowAccessible::Children(const AccessibleElement& e) const {
    if (e.kind == Kind::Client)
        return Members(AccessibleGroup::Window);
    if (e.kind == Kind::Item)
        return {};
    const AccessibleNode& node = NodeOf(e);
    if (node.holds)
        return Members(*node.holds);
    if (node.role != AccessibleRole::List)
        return {};
    // One item for each row of the current section: 12 items give rows 0 to 11.
    std::vector<AccessibleElement> items;
    const int count = ItemCount();
    const int section = window_.browser_.State().CurrentSection;
    items.reserve(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        items.push_back({Kind::Item, row, section});
    return items;
}

std::optional<AccessibleElement> MainWindowAccessible::ChildById(const AccessibleElement& e,
                                                                 long id) const {
    if (id == CHILDID_SELF)
        return e;
    // From the client, an id from kNodeChildIdBase up addresses any node in the table directly, as
    // the events raised on the main window do.
    if (e.kind == Kind::Client && id >= kNodeChildIdBase &&
        id - kNodeChildIdBase < static_cast<long>(AccessibleNodes().size()))
        return NodeElement(static_cast<int>(id - kNodeChildIdBase));
    // List ids are rows counted from 1: id 1 is row 0.
    if (e.kind == Kind::Node && NodeOf(e).role == AccessibleRole::List) {
        // Items are many: not listed to find one.
        if (id >= 1 && id <= ItemCount())
            return AccessibleElement{Kind::Item, static_cast<int>(id - 1),
                                     window_.browser_.State().CurrentSection};
        return std::nullopt;
    }
    // For other elements, ids 1 through N are child positions in the order Children gives.
    const std::vector<AccessibleElement> children = Children(e);
    if (id >= 1 && id <= static_cast<long>(children.size()))
        return children[static_cast<std::size_t>(id - 1)];
    return std::nullopt;
}

long MainWindowAccessible::ChildCount(const AccessibleElement& e) const {
    // The list is counted without building its items.
    if (e.kind == Kind::Node && NodeOf(e).role == AccessibleRole::List)
        return ItemCount();
    return static_cast<long>(Children(e).size());
}

std::optional<AccessibleElement> MainWindowAccessible::Sibling(const AccessibleElement& e,
                                                               int step) const {
    const std::optional<AccessibleElement> parent = Parent(e);
    if (!parent)
        return std::nullopt;
    // Items step by row within the current section; any other element steps through its parent's
    // children. A step of +1 gives the next sibling and -1 the previous one.
    if (e.kind == Kind::Item) {
        const int row = e.index + step;
        if (e.section != window_.browser_.State().CurrentSection || row < 0 || row >= ItemCount())
            return std::nullopt;
        return AccessibleElement{Kind::Item, row, e.section};
    }
    const std::vector<AccessibleElement> row = Children(*parent);
    const auto at = std::find(row.begin(), row.end(), e);
    if (at == row.end())
        return std::nullopt;
    const std::ptrdiff_t next = (at - row.begin()) + step;
    if (next < 0 || next >= static_cast<std::ptrdiff_t>(row.size()))
        return std::nullopt;
    return row[static_cast<std::size_t>(next)];
}

DWORD MainWindowAccessible::Role(const AccessibleElement& e) const {
    switch (e.kind) {
    case Kind::Client:
        return ROLE_SYSTEM_CLIENT;
    case Kind::Item:
        return ROLE_SYSTEM_LISTITEM;
    case Kind::Node:
        break;
    }
    return RoleOf(NodeOf(e).role);
}

// The client is named by the window title, and an item by ItemName for its row.
std::optional<std::wstring> MainWindowAccessible::Name(const AccessibleElement& e) const {
    switch (e.kind) {
    case Kind::Client:
        return window_.title_;
    case Kind::Item:
        return Wide(layout::ItemName(window_.browser_, e.index));
    case Kind::Node:
        break;
    }
    const AccessibleNode& node = NodeOf(e);
    if (node.name)
        return WideFromUtf8(node.name);
    // A label's caption as drawn; a hidden one keeps the placeholder it was designed with,
    // which is not read.
    const ControlEntry* entry = EntryOf(node);
    // No name comes from a node without a control entry or label, or from a hidden one.
    if (!entry || !entry->label || !entry->visible)
        return std::nullopt;
    std::wstring name = Wide(layout::CaptionName(entry->label->Caption()));
    if (name.empty())
        return std::nullopt;
    return name;
}

std::optional<std::wstring> MainWindowAccessible::Description(const AccessibleElement& e) const {
    if (e.kind == Kind::Node && NodeOf(e).description)
        return WideFromUtf8(NodeOf(e).description);
    return std::nullopt;
}

// The client is focusable while the window is visible, and invisible otherwise.
DWORD MainWindowAccessible::State(const AccessibleElement& e) const {
    DWORD state = 0;
    const bool windowShown = ::IsWindowVisible(window_.Handle()) != FALSE;
    if (e.kind == Kind::Client)
        return windowShown ? STATE_SYSTEM_FOCUSABLE : STATE_SYSTEM_INVISIBLE;
    if (e.kind == Kind::Item) {
        state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
        // The current row is the selected item; it is focused only while the list holds the
        // keyboard focus.
        if (e.index == CurrentRow()) {
            state |= STATE_SYSTEM_SELECTED;
            if (ListHasFocus())
                state |= STATE_SYSTEM_FOCUSED;
        }
        // Scrolled out of the window: there, but not shown.
        if (layout::SlotOfRow(window_.browser_, e.index) == 0)
            state |= STATE_SYSTEM_OFFSCREEN;
        // An item is invisible whenever the list node is.
        if (State(ListNode()) & STATE_SYSTEM_INVISIBLE)
            state |= STATE_SYSTEM_INVISIBLE;
        return state;
    }
    const AccessibleNode& node = NodeOf(e);
    bool shows = windowShown;
    // A node with a control shows when both the window and the control do. A group node shows when
    // its visible members' combined rectangle is not empty.
    if (const ControlEntry* entry = EntryOf(node)) {
        shows = shows && Shows(*entry);
        // A label that draws nothing is not showing.
        if (shows && entry->label && !node.name)
            shows = !layout::CaptionName(entry->label->Caption()).empty();
    } else if (node.holds) {
        const RECT all = Location(e);
        shows = shows && !::IsRectEmpty(&all);
    }
    if (!shows)
        state |= STATE_SYSTEM_INVISIBLE;
    // Selectable nodes are selected when IsSelected finds them current in the browser's state.
    if (node.selectedWhen != layout::SelectedWhen::Never) {
        state |= STATE_SYSTEM_SELECTABLE;
        if (layout::IsSelected(node, window_.browser_.State()))
            state |= STATE_SYSTEM_SELECTED;
    }
    if (node.role == AccessibleRole::List) {
        state |= STATE_SYSTEM_FOCUSABLE;
        if (ListHasFocus())
            state |= STATE_SYSTEM_FOCUSED;
    }
    if (node.role == AccessibleRole::Link)
        state |= STATE_SYSTEM_LINKED;
    return state;
}

// All rectangles are in screen coordinates.
RECT MainWindowAccessible::Location(const AccessibleElement& e) const {
    RECT r{};
    if (e.kind == Kind::Client) {
        ::GetClientRect(window_.Handle(), &r);
        ::MapWindowPoints(window_.Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    if (e.kind == Kind::Item) {
        // An item scrolled out of the window has no slot and keeps an empty rectangle.
        if (const int slot = layout::SlotOfRow(window_.browser_, e.index))
            r = window_.controls_.ScreenBounds(window_.controls_.Entry(SlotControl(slot)));
        return r;
    }
    const AccessibleNode& node = NodeOf(e);
    // A node with shownIn takes that control's place instead of its own.
    if (node.shownIn != Control::Count)
        return window_.controls_.ScreenBounds(window_.controls_.Entry(node.shownIn));
    if (const ControlEntry* entry = EntryOf(node))
        return entry->window ? ScreenRectOfWindow(entry->window)
                             : window_.controls_.ScreenBounds(*entry);
    // A group node covers the union of its visible members. Location and State call each other
    // here, one level down.
    if (node.holds) {
        for (const AccessibleElement& member : Children(e)) {
            if (State(member) & STATE_SYSTEM_INVISIBLE)
                continue;
            const RECT m = Location(member);
            ::UnionRect(&r, &r, &m);
        }
        return r;
    }
    // A node with no control takes its fixed area in client coordinates, mapped to the screen.
    const layout::Area& a = node.area;
    r = {a.left, a.top, a.left + a.width, a.top + a.height};
    ::MapWindowPoints(window_.Handle(), nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Hidden or scrolled-out elements cannot be pressed.
bool MainWindowAccessible::Pressable(const AccessibleElement& e) const {
    if (State(e) & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN))
        return false;
    return e.kind == Kind::Item || (e.kind == Kind::Node && NodeOf(e).pressable);
}

// Only the client and the list report a focus, and only while the list holds the keyboard focus:
// the current item, or the list itself when it has no items.
std::optional<AccessibleElement> MainWindowAccessible::Focus(const AccessibleElement& e) const {
    if (!ListHasFocus())
        return std::nullopt;
    const bool list = e.kind == Kind::Node && NodeOf(e).role == AccessibleRole::List;
    if (e.kind != Kind::Client && !list)
        return std::nullopt;
    if (ItemCount() > 0)
        return AccessibleElement{Kind::Item, CurrentRow(), window_.browser_.State().CurrentSection};
    return ListNode();
}

std::optional<AccessibleElement> MainWindowAccessible::Selection(const AccessibleElement& e) const {
    if (e.kind != Kind::Node)
        return std::nullopt;
    const AccessibleNode& node = NodeOf(e);
    // The list's selection is its current row, and there is none when the list is empty.
    if (node.role == AccessibleRole::List) {
        if (ItemCount() == 0)
            return std::nullopt;
        return AccessibleElement{Kind::Item, CurrentRow(), window_.browser_.State().CurrentSection};
    }
    // Any other node reports the first child whose state is selected.
    for (const AccessibleElement& member : Children(e)) {
        if (State(member) & STATE_SYSTEM_SELECTED)
            return member;
    }
    return std::nullopt;
}

} // namespace disc::win32
