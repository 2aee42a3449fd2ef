#pragma once

#include <cstdint>

namespace disc {

// The main window's controls that the browsing rules read or change. Numbered families
// (menus, sub-items, slots, hover markers) are contiguous, so a member is base + index.
enum class Control : int {
    Menu1,
    Menu7 = Menu1 + 6,
    Ppunkt1,
    Ppunkt4 = Ppunkt1 + 3,
    Label1,
    Label25 = Label1 + 24,
    Punkt1a,
    Punkt7a = Punkt1a + 6,
    ImageShot,
    Shape1,
    Shape2,
    Shape3,
    ScrollBox1,
    LabelAbout,
    LabelAboutText,
    LabelPodScreenwotom,
    Grid,
    Count
};

constexpr int kMenuCount = 7;
constexpr int kSubItemCount = 4;
constexpr int kSlotCount = 25;

constexpr Control MenuControl(int m) {
    return static_cast<Control>(static_cast<int>(Control::Menu1) + m - 1);
}
constexpr Control SubItemControl(int k) {
    return static_cast<Control>(static_cast<int>(Control::Ppunkt1) + k - 1);
}
constexpr Control SlotControl(int n) {
    return static_cast<Control>(static_cast<int>(Control::Label1) + n - 1);
}
constexpr Control MarkerControl(int m) {
    return static_cast<Control>(static_cast<int>(Control::Punkt1a) + m - 1);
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
