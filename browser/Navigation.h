#pragma once

#include "window/ControlId.h"

#include <array>
#include <string_view>

namespace disc {

enum class Layout { Unchanged, Normal, Wide };

// One main menu entry: where its sub-item captions come from and where it enters.
struct MenuEntry {
    // Menu file line of each sub-item caption; 0 gives an empty caption.
    std::array<int, kSubItemCount> captionLines;
    bool emptiesFourthCaptionAfterPlacement;
    bool showsAboutManualText;
    int section;
    int entrySubItem;
};

// What a sub-item does in one menu.
struct SubItemAction {
    enum class Kind { Section, KeepSection, Folder };
    Kind kind;
    int section;             // for Kind::Section
    Layout layout;           // the layout the click leaves
    std::string_view folder; // for Kind::Folder
    bool scalesPreviewToFit; // Stretch and Proportional on
    bool noImageText;        // the no-screenshot text becomes "no image"
    bool hidesNoScreenshotLabel;
};

const MenuEntry& MenuEntryFor(int menu);
const SubItemAction& SubItemActionFor(int menu, int subItem);

// The menu file line of sub-item k's caption in menu m; 0 where the menu shows none.
int SubItemCaptionLine(int menu, int subItem);

// The menu file line that holds main menu entry m's caption.
constexpr int MenuCaptionLine(int menu) {
    return 6 * (menu - 1) + 1;
}

} // namespace disc
