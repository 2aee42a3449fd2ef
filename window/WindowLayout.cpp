/*
 * Builds the main window's table of controls once, on the first call to Controls(), and derives
 * from it the placeholder captions of numbered controls. Build appends one ControlSpec per control
 * through a small lambda that sets kind, parent and rectangle. The designated initialisers on each
 * line supply the rest, so the vector's order is creation order and, for windowless controls of
 * one parent, painting order. FamilyMember turns a Control into its 1-based number within a
 * contiguous family, and StoredCaption appends that number to the designed caption.
 */
#include "window/WindowLayout.h"

namespace disc::layout {

// Slots step 17 pixels down, so the 16-pixel labels have a one-pixel gap, except for two 18-pixel
// steps: 131 to 149 and 336 to 354.
const int kSlotTops[kSlotCount] = {46,  63,  80,  97,  114, 131, 149, 166, 183, 200, 217, 234, 251,
                                   268, 285, 302, 319, 336, 354, 371, 388, 405, 422, 439, 456};

namespace {

// The fields are pixel size, bold, underline.
constexpr Font kMenuFont{16, true, false};
constexpr Font kSubItemFont{13, true, false};
constexpr Font kSlotFont{13, false, false};

// Slots are created in this order, which is their painting order: slot 2 comes after slot 9,
// as the window was designed. It shows only where captions overlap, and is kept so the window
// paints exactly as designed.
constexpr int kSlotCreationOrder[kSlotCount] = {1,  3,  4,  5,  6,  7,  8,  9,  2,  10, 11, 12, 13,
                                                14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};

std::vector<ControlSpec> Build() {
    std::vector<ControlSpec> c;
    // clang-format off
    // One control a line: kind, parent, left, top, width, height, then what else it has.
    auto add = [&c](Kind kind, Parent parent, int left, int top, int width, int height, ControlSpec s) {
        // Kind, parent and rectangle are set here, so the designated initialisers in each call
        // carry only the remaining fields.
        s.kind = kind; s.parent = parent; s.left = left; s.top = top; s.width = width; s.height = height;
        c.push_back(s);
    };

    // The window itself.
    add(Kind::Picture,         Parent::Window,           0,                   0,               800, 600, {.role = Role::Background, .art = Art::Background});
    add(Kind::Panel,           Parent::Window,           0,                 kHeaderHeight,     800, 489, {.role = Role::ContentPanel});
    // Flush with the window's right edge: 748 + 52 = 800.
    add(Kind::Panel,           Parent::Window,         748,                   0,                52,  41, {.role = Role::CornerPanel});

    // The corner piece.
    add(Kind::Picture,         Parent::CornerPanel,      0,                   0,                52,  41, {.role = Role::Corner, .art = Art::Corner});
    add(Kind::ClickArea,       Parent::CornerPanel,      8,                  11,                14,  13, {.role = Role::MinimiseArea, .handCursor = true});
    add(Kind::ClickArea,       Parent::CornerPanel,     27,                  11,                14,  13, {.role = Role::CloseArea, .handCursor = true});

    // The content area.
    add(Kind::Picture,         Parent::ContentPanel,     0,                   0,               800, 489, {.role = Role::ContentBackground, .art = Art::ContentBackground});
    add(Kind::Shape,           Parent::ContentPanel,   184,                  17,               604,  23, {.role = Role::TabBar});
    // Plate k starts at 42 + 32(k - 1), which is 42 for menu 1 and 234 for menu 7; being 31 pixels
    // high leaves a one-pixel gap between plates.
    for (int k = 1; k <= kMenuCount; ++k)
        add(Kind::Picture,     Parent::ContentPanel,     5,                 42 + 32 * (k - 1), 174,  31, {.role = Role::Plate, .index = k, .art = Art::MenuPlate});
    // Markers cover a plate's left 27 pixels and, created after the plates, paint over them; only
    // menu 1's marker shows at start.
    for (int k = 1; k <= kMenuCount; ++k)
        add(Kind::Picture,     Parent::ContentPanel,     5,                 42 + 32 * (k - 1),  27,  31, {.id = MarkerControl(k), .art = Art::HoverMarker, .visible = k == 1});
    // Captions sit 5 pixels below their plate's top and paint over both plate and marker.
    for (int k = 1; k <= kMenuCount; ++k)
        add(Kind::Label,       Parent::ContentPanel,    35,                 47 + 32 * (k - 1),  55,  20, {.id = MenuControl(k), .font = kMenuFont, .colour = colour::MenuCaption, .handCursor = true, .caption = "Menu"});
    const int subItemLefts[kSubItemCount] = {192, 360, 480, 600};
    for (int k = 1; k <= kSubItemCount; ++k) {
        Font font = kSubItemFont;
        // Only sub-item 1 starts underlined.
        font.underline = k == 1;
        add(Kind::Label,       Parent::ContentPanel,   subItemLefts[k - 1],  20,                55,  16, {.id = SubItemControl(k), .font = font, .colour = colour::SubItemDark, .handCursor = true, .caption = "ppunkt"});
    }
    // The frame spans 184 + 296 = 480 in the normal layout; the wide width of 604 reaches 788, the
    // tab bar's right edge.
    add(Kind::Shape,           Parent::ContentPanel,   184,                  43, kListFrameNormalWidth, 436, {.id = Control::ListFrame});
    add(Kind::Shape,           Parent::ContentPanel,   492,                  43,               296, 221, {.id = Control::PreviewFrame});
    add(Kind::Shape,           Parent::ContentPanel,   492,                 275,               296, 204, {.id = Control::DescriptionFrame});
    add(Kind::Label,           Parent::ContentPanel,   594,                 135,                92,  34, {.id = Control::NoPictureText, .font = kSlotFont, .labelMode = LabelMode::FixedBox, .caption = "\xCD\xE5\xF2 \xF1\xEA\xF0\xE8\xED\xF8\xEE\xF2\xE0"});
    // Two pixels inside the preview frame on every side: 492 + 2, 43 + 2, 296 - 4 and 221 - 4.
    add(Kind::PreviewBox,      Parent::ContentPanel,   494,                  45,               292, 217, {.id = Control::Preview});
    // Slot 1 is stored black, the others in the window-text colour: the design's own
    // difference, seen only until the first selection gives every slot its colour.
    for (int n : kSlotCreationOrder)
        add(Kind::Label,       Parent::ContentPanel,   192,                 kSlotTops[n - 1],   41,  16, {.id = SlotControl(n), .font = kSlotFont, .colour = n == 1 ? 0x000000 : kWindowText, .maxWidth = kSlotMaxWidth, .caption = "Label"});
    // Starts hidden; it wraps to 281 pixels across the preview area.
    add(Kind::Label,           Parent::ContentPanel,   498,                  47,               281,  13, {.id = Control::ManualsAboutText, .visible = false, .labelMode = LabelMode::WrapToWidth, .caption = "LabelAboutText"});
    add(Kind::ClickArea,       Parent::ContentPanel,    17,                 456,               105,  15, {.role = Role::WebLink, .handCursor = true});

    // Windowed controls of the content area, above all of the above.
    add(Kind::ListControl,     Parent::ContentPanel,   457,                  45,                 6, 432, {.id = Control::KeyboardList});
    // Spans 464 to 479, just inside the normal list frame's right edge at 480, next to the 6-pixel
    // keyboard list at 457.
    add(Kind::ScrollBar,       Parent::ContentPanel,   464,                  45,                15, 432, {.role = Role::ListScrollBar, .visible = false, .handCursor = true});
    // Two pixels inside the description frame; 494 + 277 = 771, which is where its scroll bar
    // starts.
    add(Kind::ScrollBox,       Parent::ContentPanel,   494,                 277,               277, 200, {.id = Control::DescriptionBox});
    // Placed in the description box's own coordinates, not the content panel's.
    add(Kind::Label,           Parent::DescriptionBox,   6,                   5,               267,  13, {.id = Control::Description, .labelMode = LabelMode::WrapToWidth, .caption = "LabelAbout"});
    add(Kind::ScrollBar,       Parent::ContentPanel,   771,                 277,                15, 200, {.role = Role::DescriptionScrollBar, .visible = false, .handCursor = true});
    // clang-format on
    return c;
}

} // namespace

const std::vector<ControlSpec>& Controls() {
    // Built on the first call and shared after that; C++ runs this initialisation once even when
    // calls race.
    static const std::vector<ControlSpec> controls = Build();
    return controls;
}

int FamilyMember(Control c, Control first, Control last) {
    const int i = static_cast<int>(c);
    // For example, FamilyMember(SlotControl(3), Control::FirstSlot, Control::LastSlot) is 3, while
    // an id outside the range, such as the default Control::Count, gives 0.
    return i >= static_cast<int>(first) && i <= static_cast<int>(last)
               ? i - static_cast<int>(first) + 1
               : 0;
}

std::string StoredCaption(const ControlSpec& spec) {
    struct Family {
        Control first, last;
    };
    // Hover markers are left out, so their caption stays unnumbered.
    constexpr Family kNumbered[] = {{Control::FirstMenu, Control::LastMenu},
                                    {Control::FirstSubItem, Control::LastSubItem},
                                    {Control::FirstSlot, Control::LastSlot}};
    // SubItemControl(2) with caption "ppunkt" gives "ppunkt2"; plates carry their number in index,
    // not id, so they take no number.
    for (const Family& family : kNumbered) {
        if (const int member = FamilyMember(spec.id, family.first, family.last))
            return spec.caption + std::to_string(member);
    }
    return spec.caption;
}

} // namespace disc::layout
