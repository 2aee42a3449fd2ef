#pragma once

#include <QPixmap>
#include <QRect>
#include <QSize>

// The main window's artwork, painted by code so it stays crisp at any device pixel ratio.
// At ratios 1 and 2 the pictures come ready-painted from the build (PrerenderedArtwork.h),
// identical to what painting gives; other ratios are painted on first use. Each picture is
// made once per pixel ratio and then served from a cache; call from the GUI thread only, after
// the QGuiApplication exists. Ratios are rounded to 1/100 and kept within
// [kMinPixelRatio, kMaxPixelRatio]; a non-finite or non-positive ratio counts as 1. Physical
// sizes are logical sizes times the ratio, rounded to whole pixels.
namespace disc::artwork {

inline constexpr qreal kMinPixelRatio = 0.5;
inline constexpr qreal kMaxPixelRatio = 8;

// Window-client geometry the pictures are drawn for, in logical pixels.
inline constexpr QSize kWindowSize{800, 600};
inline constexpr int kContentBackgroundTop = 111;
inline constexpr QRect kContentBackgroundRect{0, kContentBackgroundTop, 800,
                                              600 - kContentBackgroundTop};
inline constexpr QRect kCornerRect{748, 0, 52, 41};
inline constexpr QRect kMinimiseGlyphRect{756, 11, 14, 13};
inline constexpr QRect kCloseGlyphRect{775, 11, 14, 13};
inline constexpr QRect kPublisherNameRect{17, 568, 105, 15};
inline constexpr QSize kMenuPlateSize{174, 31};
inline constexpr QSize kHoverMarkerSize{27, 31};

// The whole window: the yellow title banner (rows 0..111) over the blue-grey body, the
// window buttons in the top-right corner and the publisher's emblem at the bottom left.
QPixmap Background(qreal dpr = 1);
// Background from row kContentBackgroundTop down (kContentBackgroundRect).
QPixmap ContentBackground(qreal dpr = 1);
// A menu item's yellow plate with its unlit lamp; opaque, corners in the body colour.
QPixmap MenuPlate(qreal dpr = 1);
// The plate's left end with the lamp lit, drawn over the plate of the item under the mouse.
QPixmap HoverMarker(qreal dpr = 1);
// Background's top-right corner (kCornerRect) with the minimise and close glyphs.
QPixmap Corner(qreal dpr = 1);

// The physical pixels of `picture` under the logical rectangle `logical`: rounded at
// fractional ratios and kept inside the picture. ContentBackground and Corner are these pixels
// of Background, so a window can draw them from Background without holding copies.
QRect PhysicalRect(const QPixmap& picture, const QRect& logical);

} // namespace disc::artwork
