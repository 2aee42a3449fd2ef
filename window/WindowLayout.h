#pragma once

#include "window/ControlId.h"

#include <string>
#include <vector>

namespace disc::layout {

// The main window as data: every control with its kind, parent, place, size, font, colour and
// start visibility, in creation order. Controls of one parent that have no window of their own
// are painted in this order; windowed ones always lie above them.

enum class Kind {
    Picture,     // artwork picture
    Panel,       // a borderless panel holding other controls
    Shape,       // filled, outlined rectangle
    Label,       // caption label
    ClickArea,   // a picture without content: only its clicks matter
    PreviewBox,  // the preview picture
    ListControl, // the hidden list that holds the keyboard focus
    ScrollBar,   // skinned vertical scroll bar
    ScrollBox,   // skinned scroll box
};

enum class Parent { Window, ContentPanel, CornerPanel, DescriptionBox };

enum class Art { None, Background, ContentBackground, MenuPlate, HoverMarker, Corner };

enum class LabelMode { AutoSize, WrapToWidth, FixedBox };

enum class Role {
    None,
    Background,
    ContentPanel,
    CornerPanel,
    ContentBackground,
    TabBar,
    Plate,
    Corner,
    MinimiseArea,
    CloseArea,
    WebLink,
    ListScrollBar,
    DescriptionScrollBar,
};

// Text colour: a fixed colour, or the system's window-text colour.
constexpr Rgb kWindowText = 0xFF000000;

struct Font {
    int pixelSize = 11; // the window's default font, 8 pt
    bool bold = false;
    bool underline = false;
};

struct ControlSpec {
    Kind kind = Kind::Picture;
    Parent parent = Parent::Window;
    int left = 0, top = 0, width = 0, height = 0;
    Control id = Control::Count; // the browsing rules' name for it, if they use it
    Role role = Role::None;      // for controls the rules do not touch
    int index = 0;               // member number within a family (plates 1..7)
    Art art = Art::None;
    Font font{};
    Rgb colour = kWindowText;
    bool visible = true;
    bool handCursor = false;
    LabelMode labelMode = LabelMode::AutoSize;
    int maxWidth = 0;
    // The caption the window is designed with. Labels the program fills carry a placeholder
    // (a family's name, numbered by StoredCaption): seen only if start-up fails before it
    // sets them, so a failed start shows the window as designed.
    const char* caption = "";
};

// Window geometry.
constexpr int kWindowLeft = 130;
constexpr int kWindowTop = 107;
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;
constexpr int kEdge = 1;           // the client area lies this far inside the outer edge
constexpr int kHeaderHeight = 112; // client rows above the content panel
constexpr int kSlotMaxWidth = 590;
// The list frame: beside the preview and description in the normal layout, across the whole
// content area (184 to 788) in the wide one.
constexpr int kListFrameNormalWidth = 296;
constexpr int kListFrameWideWidth = 604;

// A rectangle in window-client coordinates.
struct Area {
    int left = 0, top = 0, width = 0, height = 0;
};

// Texts the background artwork draws: the banner's title, centred across kBannerTitleArea, and
// the publisher's name on its emblem (under the web link). Screen readers read them too.
inline constexpr char kBannerTitle[] = "Всё для вашего мобильного";
inline constexpr char kPublisherName[] = "МобиСофт";
inline constexpr Area kBannerTitleArea{196, 10, 516, 50};

// Slot tops, slot 1 first.
extern const int kSlotTops[kSlotCount];

// The controls in creation order.
const std::vector<ControlSpec>& Controls();

// The caption a label is designed with: its `caption`, and for a member of a numbered family
// (menus, sub-items, slots) its number after it ("Menu1", "Label25").
std::string StoredCaption(const ControlSpec& spec);

// Whether `c` is one of the family first..last (MenuControl(1)..MenuControl(kMenuCount)...),
// and which member, counted from 1 (0 when it is not one).
int FamilyMember(Control c, Control first, Control last);

} // namespace disc::layout
