#pragma once

#include "browser/AccessibleLayout.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace disc::win32 {

class MainWindow;
struct ControlEntry;

// One thing a screen reader reads in the main window: the window's client area, a node of
// layout::AccessibleNodes(), or an item of the list (a row of the section it was read in).
struct AccessibleElement {
    enum class Kind { Client, Node, Item };
    Kind kind = Kind::Client;
    int index = 0;   // the node's, or the item's row
    int section = 0; // the item's section
    friend bool operator==(const AccessibleElement&, const AccessibleElement&) = default;
};

class MainWindowAccessible;
// What the objects handed to screen readers reach the window through; null once it is gone.
using AccessibleConnection = std::shared_ptr<MainWindowAccessible*>;

// The main window as Microsoft Active Accessibility reads it, from layout::AccessibleNodes():
// the client area, named by the program's title, holds the nodes in reading order; the list
// holds one item for each item of the current section, named as its slot draws it, the current
// one selected (and focused while the list has the focus). Objects are made only when a screen
// reader asks (WM_GETOBJECT); what changes is told through NotifyWinEvent, which costs next to
// nothing while nobody listens.
class MainWindowAccessible {
  public:
    explicit MainWindowAccessible(MainWindow& window);
    ~MainWindowAccessible();
    MainWindowAccessible(const MainWindowAccessible&) = delete;
    MainWindowAccessible& operator=(const MainWindowAccessible&) = delete;

    // Answers WM_GETOBJECT for a window whose client area is `element` (the main window's, or
    // the list node for the list's keyboard window); 0 when it is not asked for the client.
    LRESULT AnswerGetObject(const AccessibleElement& element, WPARAM wParam, LPARAM lParam);
    // The list node, whose keyboard window holds the focus: its focus event reads the list.
    static AccessibleElement ListElement();
    // Tells the listeners what a handled event changed: the current main menu entry and
    // sub-item (selection), the list's items (reorder) and its current item (selection, then
    // focus while the list has it).
    void AnnounceChanges();
    // A caption changed: a listener reads the control's name anew.
    void CaptionChanged(Control control);
    // The window is going: the objects handed out answer no more.
    void Disconnect();
    // Runs a press asked for through PressLater (the window's kAccessiblePressMessage).
    void RunPress(WPARAM wParam, LPARAM lParam);

    // What the objects ask of an element.
    bool IsValid(const AccessibleElement& e) const;
    std::optional<AccessibleElement> Parent(const AccessibleElement& e) const;
    std::vector<AccessibleElement> Children(const AccessibleElement& e) const;
    // The child `id` of `e`: its children by number from 1 and, on the client, any node by
    // the number events name it by.
    std::optional<AccessibleElement> ChildById(const AccessibleElement& e, long id) const;
    // How many children `e` has, and the child next to `e` (`step` 1) or before it (-1): a
    // list's items are counted and stepped through without listing them, so that a reader
    // walking the tree takes time in proportion to the items.
    long ChildCount(const AccessibleElement& e) const;
    std::optional<AccessibleElement> Sibling(const AccessibleElement& e, int step) const;
    DWORD Role(const AccessibleElement& e) const;
    // Nothing: the element has no name (it shows nothing).
    std::optional<std::wstring> Name(const AccessibleElement& e) const;
    std::optional<std::wstring> Description(const AccessibleElement& e) const;
    DWORD State(const AccessibleElement& e) const;
    // On the screen; empty for an item no slot shows.
    RECT Location(const AccessibleElement& e) const;
    bool Pressable(const AccessibleElement& e) const;
    // Queues what a click on the element does, run from the message loop as a click is.
    void PressLater(const AccessibleElement& e) const;
    std::optional<AccessibleElement> Focus(const AccessibleElement& e) const;
    std::optional<AccessibleElement> Selection(const AccessibleElement& e) const;
    HWND WindowHandle() const;

  private:
    const layout::AccessibleNode& NodeOf(const AccessibleElement& e) const;
    ControlEntry* EntryOf(const layout::AccessibleNode& node) const;
    bool Shows(const ControlEntry& entry) const;
    bool ListHasFocus() const;
    int ItemCount() const;
    int CurrentRow() const;
    void NotifySelected(layout::SelectedWhen group, int index) const;

    MainWindow& window_;
    AccessibleConnection connection_;
    layout::AccessibleState last_; // what the listeners were last told
};

// The message a press asked for by a screen reader comes as.
inline constexpr UINT kAccessiblePressMessage = WM_APP + 2;

// The number an event names node `index` of layout::AccessibleNodes() by, on the client.
inline constexpr long kNodeChildIdBase = 0x10000;

} // namespace disc::win32
