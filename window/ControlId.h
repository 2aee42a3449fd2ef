#pragma once

#include <cstdint>

namespace disc {

// The main window's controls that the browsing rules read or change. Numbered families
// (menus, sub-items, slots, hover markers) are contiguous, so a member is base + index.
enum class Control : int {
    FirstMenu,
    LastMenu = FirstMenu + 6,
    FirstSubItem,
    LastSubItem = FirstSubItem + 3,
    FirstSlot,
    LastSlot = FirstSlot + 24,
    FirstHoverMarker,
    LastHoverMarker = FirstHoverMarker + 6,
    Preview,
    ListFrame,
    PreviewFrame,
    DescriptionFrame,
    DescriptionBox,
    Description,
    ManualsAboutText,
    NoPictureText,
    KeyboardList, // the zero-width list that holds the keyboard focus and moves the slots
    Count
};

constexpr int kMenuCount = 7;
constexpr int kSubItemCount = 4;
constexpr int kSlotCount = 25;

constexpr Control MenuControl(int m) {
    return static_cast<Control>(static_cast<int>(Control::FirstMenu) + m - 1);
}
constexpr Control SubItemControl(int k) {
    return static_cast<Control>(static_cast<int>(Control::FirstSubItem) + k - 1);
}
constexpr Control SlotControl(int n) {
    return static_cast<Control>(static_cast<int>(Control::FirstSlot) + n - 1);
}
constexpr Control MarkerControl(int m) {
    return static_cast<Control>(static_cast<int>(Control::FirstHoverMarker) + m - 1);
}

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

namespace colour {
constexpr Rgb MenuCaption = 0x2B71C4;
constexpr Rgb SubItemDark = 0x116CC1;
constexpr Rgb SubItemLight = 0xA9C4E0;
constexpr Rgb TabBar = 0xFBC506;
constexpr Rgb SlotHighlighted = 0xFBC506;
constexpr Rgb SlotPlain = 0x1A0000;
constexpr Rgb Outline = 0x00498E;
constexpr Rgb FrameFill = 0x7297A9;
} // namespace colour

struct FontStyle {
    bool bold = false;
    bool underline = false;
    friend bool operator==(const FontStyle&, const FontStyle&) = default;
};

} // namespace disc
