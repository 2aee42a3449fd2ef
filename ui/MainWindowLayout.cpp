/*
 * Describes every control of the main window as a table of specs, which Controls builds once and
 * hands out by reference. Specs are appended in creation order, and each parent's spec comes
 * before its children's: window pieces, then the corner panel's, then the content area's. The
 * content area's windowed controls come last, after its pictures, shapes and labels. Positions are
 * relative to the parent named in each spec.
 */
#include "MainWindowLayout.h"

namespace disc::layout {

// Indexed by slot number minus one. The step is 17 pixels, except 18 from 131 to 149 and from 336
// to 354.
const int kSlotTops[kSlotCount] = {46,  63,  80,  97,  114, 131, 149, 166, 183, 200, 217, 234, 251,
                                   268, 285, 302, 319, 336, 354, 371, 388, 405, 422, 439, 456};

namespace {

// Menu captions use the larger bold font and sub-items the smaller bold one, whose underline is
// switched per item below.
constexpr Font kMenuFont{16, true, false};
constexpr Font kSubItemFont{13, true, false};
constexpr Font kSlotFont{13, false, false};

// Slots are created in this order, which is their painting order.
constexpr int kSlotCreationOrder[kSlotCount] = {1,  3,  4,  5,  6,  7,  8,  9,  2,  10, 11, 12, 13,
                                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

// Every spec is appended in the order written, so moving an add changes which control is created
// before which.
std::vector<ControlSpec> Build() {
    std::vector<ControlSpec> c;
    // Each spec is copied into the vector by value.
    auto add = [&c](ControlSpec s) { c.push_back(s); };

    // The window itself.
    add({.kind = Kind::Picture,
         .parent = Parent::Window,
         .left = 0,
         .top = 0,
         .width = 800,
         .height = 600,
         .role = Role::Image1,
         .art = Art::Background});
    // The content panel spans the full width and starts at kHeaderHeight, below the header.
    add({.kind = Kind::Panel,
         .parent = Parent::Window,
         .left = 0,
         .top = kHeaderHeight,
         .width = 800,
         .height = 489,
         .role = Role::Panel1});
    // The corner panel is flush with the right edge: 748 + 52 = 800, the window's width.
    add({.kind = Kind::Panel,
         .parent = Parent::Window,
         .left = 748,
         .top = 0,
         .width = 52,
         .height = 41,
         .role = Role::Panel2});

    // The corner piece.
    add({.kind = Kind::Picture,
         .parent = Parent::Panel2,
         .left = 0,
         .top = 0,
         .width = 52,
         .height = 41,
         .role = Role::Image3,
         .art = Art::Corner});
    // Two 14×13 hand-cursor click areas sit side by side on the corner piece, at lefts 8 and 27.
    add({.kind = Kind::ClickArea,
         .parent = Parent::Panel2,
         .left = 8,
         .top = 11,
         .width = 14,
         .height = 13,
         .role = Role::Image4,
         .handCursor = true});
    add({.kind = Kind::ClickArea,
         .parent = Parent::Panel2,
         .left = 27,
         .top = 11,
         .width = 14,
         .height = 13,
         .role = Role::Image5,
         .handCursor = true});

    // The content area.
    add({.kind = Kind::Picture,
         .parent = Parent::Panel1,
         .left = 0,
         .top = 0,
         .width = 800,
         .height = 489,
         .role = Role::Image2,
         .art = Art::ContentBackground});
    // A strip from 184 to 788 lies behind the sub-item captions, which sit at top 20.
    add({.kind = Kind::Shape,
         .parent = Parent::Panel1,
         .left = 184,
         .top = 17,
         .width = 604,
         .height = 23,
         .role = Role::Shape4});
    // Plate k starts at 42 + 32(k − 1) and is 31 tall, leaving a one-pixel gap. For example, plate
    // 3 has top 106.
    for (int k = 1; k <= kMenuCount; ++k)
        add({.kind = Kind::Picture,
             .parent = Parent::Panel1,
             .left = 5,
             .top = 42 + 32 * (k - 1),
             .width = 174,
             .height = 31,
             .role = Role::Plate,
             .index = k,
             .art = Art::MenuPlate});
    // Each marker overlays the left 27 pixels of its plate. Only the first marker starts visible.
    for (int k = 1; k <= kMenuCount; ++k)
        add({.kind = Kind::Picture,
             .parent = Parent::Panel1,
             .left = 5,
             .top = 42 + 32 * (k - 1),
             .width = 27,
             .height = 31,
             .id = MarkerControl(k),
             .art = Art::HoverMarker,
             .visible = k == 1});
    // Each caption sits 5 pixels below its plate's top, and at left 35, clear of the marker, which
    // ends at 32.
    for (int k = 1; k <= kMenuCount; ++k)
        add({.kind = Kind::Label,
             .parent = Parent::Panel1,
             .left = 35,
             .top = 47 + 32 * (k - 1),
             .width = 55,
             .height = 20,
             .id = MenuControl(k),
             .font = kMenuFont,
             .colour = colour::MenuCaption,
             .handCursor = true,
             .caption = "Menu"});
    // Lefts are read at k − 1. Only the first sub-item starts underlined.
    const int subItemLefts[kSubItemCount] = {192, 360, 480, 600};
    for (int k = 1; k <= kSubItemCount; ++k) {
        Font font = kSubItemFont;
        font.underline = k == 1;
        add({.kind = Kind::Label,
             .parent = Parent::Panel1,
             .left = subItemLefts[k - 1],
             .top = 20,
             .width = 55,
             .height = 16,
             .id = SubItemControl(k),
             .font = font,
             .colour = colour::SubItemDark,
             .handCursor = true,
             .caption = "ppunkt"});
    }
    // The left column runs from 184 to 480 across and from 43 to 479 down.
    add({.kind = Kind::Shape,
         .parent = Parent::Panel1,
         .left = 184,
         .top = 43,
         .width = 296,
         .height = 436,
         .id = Control::Shape1});
    // The right column, from 492 to 788, is split into an upper box ending at 264.
    add({.kind = Kind::Shape,
         .parent = Parent::Panel1,
         .left = 492,
         .top = 43,
         .width = 296,
         .height = 221,
         .id = Control::Shape2});
    // The lower box runs from 275 to 479, leaving an 11-pixel gap below the upper one.
    add({.kind = Kind::Shape,
         .parent = Parent::Panel1,
         .left = 492,
         .top = 275,
         .width = 296,
         .height = 204,
         .id = Control::Shape3});
    // This fixed-box label lies inside the area the preview box covers, and its spec comes before
    // the preview box's.
    add({.kind = Kind::Label,
         .parent = Parent::Panel1,
         .left = 594,
         .top = 135,
         .width = 92,
         .height = 34,
         .id = Control::LabelPodScreenwotom,
         .font = kSlotFont,
         .labelMode = LabelMode::FixedBox,
         .caption = "\xCD\xE5\xF2 \xF1\xEA\xF0\xE8\xED\xF8\xEE\xF2\xE0"});
    // The preview box is inset 2 pixels inside Shape2: 494 = 492 + 2 and 292 = 296 − 4.
    add({.kind = Kind::PreviewBox,
         .parent = Parent::Panel1,
         .left = 494,
         .top = 45,
         .width = 292,
         .height = 217,
         .id = Control::ImageShot});
    // Slots follow kSlotCreationOrder, so slot 2's spec comes after slot 9's. Each top still comes
    // from kSlotTops[n − 1]. Slot 1 alone is black; the others use kWindowText.
    for (int n : kSlotCreationOrder)
        add({.kind = Kind::Label,
             .parent = Parent::Panel1,
             .left = 192,
             .top = kSlotTops[n - 1],
             .width = 41,
             .height = 16,
             .id = SlotControl(n),
             .font = kSlotFont,
             .colour = n == 1 ? 0x000000 : kWindowText,
             .maxWidth = kSlotMaxWidth,
             .caption = "Label"});
    // This label starts hidden and wraps to its 281-pixel width, inside the preview area.
    add({.kind = Kind::Label,
         .parent = Parent::Panel1,
         .left = 498,
         .top = 47,
         .width = 281,
         .height = 13,
         .id = Control::LabelAboutText,
         .visible = false,
         .labelMode = LabelMode::WrapToWidth,
         .caption = "LabelAboutText"});
    // A hand-cursor click area near the bottom of the menu column.
    add({.kind = Kind::ClickArea,
         .parent = Parent::Panel1,
         .left = 17,
         .top = 456,
         .width = 105,
         .height = 15,
         .role = Role::ImageLink,
         .handCursor = true});

    // Windowed controls of the content area, above all of the above.
    add({.kind = Kind::ListControl,
         .parent = Parent::Panel1,
         .left = 457,
         .top = 45,
         .width = 6,
         .height = 432,
         .id = Control::Grid});
    // The scroll bar sits just right of the 6-pixel list, which ends at 463. It starts hidden.
    add({.kind = Kind::ScrollBar,
         .parent = Parent::Panel1,
         .left = 464,
         .top = 45,
         .width = 15,
         .height = 432,
         .role = Role::ScrollBar1,
         .visible = false,
         .handCursor = true});
    // The scroll box is inset 2 pixels inside Shape3, at 494 and 277.
    add({.kind = Kind::ScrollBox,
         .parent = Parent::Panel1,
         .left = 494,
         .top = 277,
         .width = 277,
         .height = 200,
         .id = Control::ScrollBox1});
    // Its parent is the scroll box, so 6 and 5 are offsets inside it. The 267-pixel width keeps
    // the text within the box's 277.
    add({.kind = Kind::Label,
         .parent = Parent::ScrollBox1,
         .left = 6,
         .top = 5,
         .width = 267,
         .height = 13,
         .id = Control::LabelAbout,
         .labelMode = LabelMode::WrapToWidth,
         .caption = "LabelAbout"});
    // This bar starts where the scroll box ends (494 + 277 = 771) and ends at 786, 2 pixels inside
    // Shape3.
    add({.kind = Kind::ScrollBar,
         .parent = Parent::Panel1,
         .left = 771,
         .top = 277,
         .width = 15,
         .height = 200,
         .role = Role::ScrollBar2,
         .visible = false,
         .handCursor = true});
    return c;
}

} // namespace

// A function-local static, built once on the first call; the reference stays valid until the
// program ends.
const std::vector<ControlSpec>& Controls() {
    static const std::vector<ControlSpec> controls = Build();
    return controls;
}

} // namespace disc::layout
