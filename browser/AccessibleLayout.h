#pragma once

#include "browser/Browser.h"
#include "window/ControlId.h"
#include "window/WindowLayout.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disc::layout {

// The main window as a screen reader reads it: the nodes a front-end exposes, in reading order,
// each with what it is, where its name comes from and what a click on it does. Controls that
// show nothing a reader needs (pictures, panels, frames, hover markers) are left out, and so
// are the slots: the list node stands for them with one item per item of the current section
// (its name as the slot draws it, the list's current row selected and focused).

// What a node is; each front-end maps these onto its platform's roles.
enum class AccessibleRole {
    Heading,  // text the artwork draws that titles the window
    MenuBar,  // holds the main menu entries
    MenuItem, // a main menu entry
    TabList,  // holds the sub-items
    Tab,      // a sub-item
    List,     // the current section's items
    Button,
    Link,
    Picture,
    Text,
};

// The node that holds a node.
enum class AccessibleGroup { Window, MainMenu, SubItems };

// When a node is the selected one of its group.
enum class SelectedWhen { Never, CurrentMenu, CurrentSubItem };

struct AccessibleNode {
    AccessibleRole role = AccessibleRole::Text;
    AccessibleGroup group = AccessibleGroup::Window;
    std::optional<AccessibleGroup> holds{}; // the group this node holds
    Control control = Control::Count;       // the control it stands for,
    Role controlRole = Role::None;          // or one the browsing rules do not touch;
    Area area{};                            // or, for drawn text, where it shows
    Control shownIn = Control::Count;       // where it shows, if not in its own control
    int index = 0;                          // the main menu entry's or sub-item's number
    // UTF-8. Without a name, the node's name is its control's caption as drawn; a control that
    // shows nothing (hidden, or an empty caption) has no name and is not showing.
    const char* name = nullptr;
    const char* description = nullptr;
    // What a click on it does (on a main menu entry, a press) can be asked of it.
    bool pressable = false;
    SelectedWhen selectedWhen = SelectedWhen::Never;
};

// Every node but the list's items, in reading order: the banner's title, the window buttons,
// the main menu, the sub-items, the list, the selected item's details, the publisher's link.
// A group's members follow it.
const std::vector<AccessibleNode>& AccessibleNodes();

// Whether `node` is the selected one of its group while browsing stands at `state`.
bool IsSelected(const AccessibleNode& node, const BrowserState& state);

// What a reader reads of a caption (Windows-1251): the caption as drawn. Empty for one that
// draws nothing, which is then not showing.
std::u16string CaptionName(std::string_view cp1251);

// The list item at `row` of the current section: named as its slot draws it (or would, for a
// row outside the window); the slot (1 to kSlotCount) that shows it, 0 while none does.
std::u16string ItemName(const Browser& browser, int row);
int SlotOfRow(const Browser& browser, int row);

// What a screen reader is told of when it changes: the current main menu entry and sub-item,
// the list's items (its section and their count) and its current row.
struct AccessibleState {
    int menu = 0;
    int subItem = 0;
    int section = 0;
    int itemCount = 0;
    int currentRow = 0;
    friend bool operator==(const AccessibleState&, const AccessibleState&) = default;

    static AccessibleState Of(const Browser& browser);
    // Whether the list holds other items than at `before`: its items are to be read anew.
    bool OtherItemsThan(const AccessibleState& before) const {
        return section != before.section || itemCount != before.itemCount;
    }
};

} // namespace disc::layout
