/*
 * Holds constant tables for the seven main menu entries and the action of each of their four
 * sub-items, and looks them up by 1-based menu and sub-item numbers. Each lookup throws
 * std::out_of_range for a number outside 1..7 or 1..4, so a reference into the tables is returned
 * only for a valid pair.
 */
#include "browser/Navigation.h"

#include "catalogue/SectionTable.h"

#include <stdexcept>

namespace disc {

namespace {

constexpr std::array<MenuEntry, kMenuCount> kMenus{{
    {{2, 3, 4, 5}, false, false, 1, 1},
    {{8, 9, 10, 11}, false, false, 4, 1},
    {{14, 15, 16, 17}, true, false, 8, 2},
    {{20, 21, 22, 23}, false, false, 10, 2},
    {{26, 27, 0, 0}, false, true, 12, 1},
    {{32, 33, 34, 0}, false, false, 14, 1},
    {{38, 39, 40, 0}, false, false, 16, 1},
}};

using Kind = SubItemAction::Kind;

constexpr SubItemAction Go(int section, Layout layout = Layout::Normal) {
    return {Kind::Section, section, layout, {}, false, false, false};
}
constexpr SubItemAction Wide(int section) {
    return Go(section, Layout::Wide);
}
constexpr SubItemAction OpenFolder(std::string_view folder) {
    return {Kind::Folder, 0, Layout::Unchanged, folder, false, false, false};
}

// There is one row per menu and one column per sub-item: the third row's third entry is menu 3,
// sub-item 3, which shows section 9 in the wide layout.
constexpr std::array<std::array<SubItemAction, kSubItemCount>, kMenuCount> kSubItems{{
    {Go(1), Go(2), Wide(3), Go(3)},
    {SubItemAction{Kind::Section, 4, Layout::Normal, {}, true, true, false},
     SubItemAction{Kind::Section, 5, Layout::Normal, {}, false, true, false}, Go(6), Wide(7)},
    {OpenFolder(kPicturesFolder), Go(8), Wide(9), Go(9)},
    {OpenFolder(kVideoFolder), Go(10), Wide(11), Go(11)},
    {SubItemAction{Kind::Section, 12, Layout::Normal, {}, false, false, true}, Go(13),
     SubItemAction{Kind::KeepSection, 0, Layout::Normal, {}, false, false, false}, Go(13)},
    {Go(14), Go(19), Wide(15), Go(15)},
    {Go(16), Go(17), Wide(18), Go(18)},
}};

void CheckMenu(int menu) {
    if (menu < 1 || menu > kMenuCount)
        throw std::out_of_range("menu number out of range");
}

} // namespace

const MenuEntry& MenuEntryFor(int menu) {
    CheckMenu(menu);
    return kMenus[static_cast<size_t>(menu - 1)];
}

// The sub-item is checked here and the menu inside MenuEntryFor, so either bad number throws
// before the array is indexed.
int SubItemCaptionLine(int menu, int subItem) {
    if (subItem < 1 || subItem > kSubItemCount)
        throw std::out_of_range("sub-item number out of range");
    return MenuEntryFor(menu).captionLines[static_cast<size_t>(subItem - 1)];
}

const SubItemAction& SubItemActionFor(int menu, int subItem) {
    CheckMenu(menu);
    if (subItem < 1 || subItem > kSubItemCount)
        throw std::out_of_range("sub-item number out of range");
    return kSubItems[static_cast<size_t>(menu - 1)][static_cast<size_t>(subItem - 1)];
}

} // namespace disc
