/*
 * Describes the main window for a screen reader, in a fixed node table built once, and maps the
 * browser's live state onto it. AccessibleNodes hands out the table; IsSelected, ItemName and
 * SlotOfRow answer questions about single nodes and list rows from a Browser; AccessibleState::Of
 * takes a snapshot that a front-end can compare with an earlier one to tell what changed.
 */
#include "browser/AccessibleLayout.h"

#include "text/CaptionText.h"
#include "text/Cp1251.h"

#include <algorithm>

namespace disc::layout {

namespace {

// Each push_back is one node in reading order, and each holder node is pushed just before its
// members. Menu entries and sub-items get index 1 to kMenuCount or kSubItemCount, the same numbers
// that IsSelected compares with the state.
std::vector<AccessibleNode> Build() {
    using R = AccessibleRole;
    using G = AccessibleGroup;
    std::vector<AccessibleNode> n;
    // clang-format off
    n.push_back({.role = R::Heading, .area = kBannerTitleArea, .name = kBannerTitle});
    n.push_back({.role = R::Button, .controlRole = Role::MinimiseArea, .name = "Свернуть", .pressable = true});
    n.push_back({.role = R::Button, .controlRole = Role::CloseArea, .name = "Закрыть", .pressable = true});
    n.push_back({.role = R::MenuBar, .holds = G::MainMenu, .name = "Главное меню"});
    for (int m = 1; m <= kMenuCount; ++m)
        n.push_back({.role = R::MenuItem, .group = G::MainMenu, .control = MenuControl(m), .index = m, .pressable = true, .selectedWhen = SelectedWhen::CurrentMenu});
    n.push_back({.role = R::TabList, .holds = G::SubItems, .name = "Подразделы"});
    for (int k = 1; k <= kSubItemCount; ++k)
        n.push_back({.role = R::Tab, .group = G::SubItems, .control = SubItemControl(k), .index = k, .pressable = true, .selectedWhen = SelectedWhen::CurrentSubItem});
    n.push_back({.role = R::List, .control = Control::KeyboardList, .shownIn = Control::ListFrame, .name = "Список"});
    n.push_back({.role = R::Picture, .control = Control::Preview, .name = "Изображение", .pressable = true});
    n.push_back({.role = R::Text, .control = Control::NoPictureText});
    n.push_back({.role = R::Text, .control = Control::ManualsAboutText});
    n.push_back({.role = R::Text, .control = Control::Description});
    n.push_back({.role = R::Link, .controlRole = Role::WebLink, .name = kPublisherName, .description = "Сайт издателя", .pressable = true});
    // clang-format on
    return n;
}

} // namespace

const std::vector<AccessibleNode>& AccessibleNodes() {
    // A function-local static is built on the first call and then reused, so every call returns a
    // reference to the same vector.
    static const std::vector<AccessibleNode> nodes = Build();
    return nodes;
}

bool IsSelected(const AccessibleNode& node, const BrowserState& state) {
    // A node's index is only compared with the state field its selectedWhen names; Never, or any
    // other value, falls through to false.
    switch (node.selectedWhen) {
    case SelectedWhen::CurrentMenu:
        return state.CurrentMenu == node.index;
    case SelectedWhen::CurrentSubItem:
        return state.CurrentSubItem == node.index;
    case SelectedWhen::Never:
        break;
    }
    return false;
}

std::u16string CaptionName(std::string_view cp1251) {
    // The caption is first cut to what is drawn and converted from Windows-1251, and then each NUL
    // left in it becomes kNulMark.
    std::u16string name = Cp1251ToUtf16(CaptionAsDrawn(cp1251));
    std::replace(name.begin(), name.end(), u'\0', kNulMark);
    return name;
}

std::u16string ItemName(const Browser& browser, int row) {
    const Catalogue& catalogue = browser.GetCatalogue();
    const int section = browser.State().CurrentSection;
    // A row before 0 or at or past the current section's item count gets an empty name rather than
    // a catalogue lookup.
    if (row < 0 || row >= catalogue.ItemCount(section))
        return {};
    return CaptionName(catalogue.Item(section, ItemOfRow(row)).Name);
}

int SlotOfRow(const Browser& browser, int row) {
    // The row's place in the visible window, counted from 1. For example, with TopRow 10, row 12
    // gives slot 3; a row above the top or past the last slot gives 0.
    const int slot = row - browser.List().TopRow() + 1;
    return slot >= 1 && slot <= kSlotCount ? slot : 0;
}

AccessibleState AccessibleState::Of(const Browser& browser) {
    AccessibleState s;
    s.menu = browser.State().CurrentMenu;
    s.subItem = browser.State().CurrentSubItem;
    s.section = browser.State().CurrentSection;
    s.itemCount = browser.GetCatalogue().ItemCount(s.section);
    s.currentRow = browser.List().CurrentRow();
    return s;
}

} // namespace disc::layout
