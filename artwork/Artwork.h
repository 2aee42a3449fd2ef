#pragma once

#include "artwork/ArtworkPictures.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>

class QPainter;

// The main window's artwork, painted by code so it stays crisp at any device pixel ratio.
// At ratios 1 and 2 the pictures come ready-painted from the build (PrerenderedArtwork.h),
// identical to what painting gives; other ratios are painted on first use. Each picture (for
// the background, its run-length coding) is made once per pixel ratio and then served from a
// cache; call from the GUI thread only, after
// the QGuiApplication exists. Ratios are rounded to 1/100 and kept within
// [kMinPixelRatio, kMaxPixelRatio]; a non-finite or non-positive ratio counts as 1. Physical
// sizes are logical sizes times the ratio, rounded to whole pixels.
namespace disc::artwork {

inline constexpr qreal kMinPixelRatio = 0.5;
inline constexpr qreal kMaxPixelRatio = 8;

// Window-client geometry the pictures are drawn for, in logical pixels.
inline constexpr QSize kWindowSize{800, 600};
inline constexpr int kContentBackgroundTop = detail::kContentBackgroundTop;
// The parts of the background that panels over it show again.
inline constexpr QRect kContentBackgroundRect{0, kContentBackgroundTop, 800,
                                              600 - kContentBackgroundTop};
inline constexpr QRect kCornerRect{detail::kCornerLeft, 0, 52,
                                   41}; // with the minimise and close glyphs
inline constexpr QRect kMinimiseGlyphRect{756, 11, 14, 13};
inline constexpr QRect kCloseGlyphRect{775, 11, 14, 13};
inline constexpr QRect kPublisherNameRect{17, 568, 105, 15};
inline constexpr QSize kMenuPlateSize{174, 31};
inline constexpr QSize kHoverMarkerSize{27, 31};

// The whole window's background: the yellow title banner (rows 0..111) over the blue-grey
// body, the window buttons in the top-right corner and the publisher's emblem at the bottom
// left. Windows do not hold it as pixels: they draw the parts they show with DrawBackground.
//
// Draws the part of the background under the logical rectangle `part` with its top-left
// corner at the painter's origin, for the pixel ratio of the painter's device. Only the rows
// drawn are decoded, a band at a time, so the window never keeps the background's pixels.
void DrawBackground(QPainter& painter, const QRect& part);
// The whole background at `dpr` as an image, made on each call (for tools and tests).
QImage BackgroundImage(qreal dpr = 1);
// A menu item's yellow plate with its unlit lamp; opaque, corners in the body colour.
QPixmap MenuPlate(qreal dpr = 1);
// The plate's left end with the lamp lit, drawn over the plate of the item under the mouse.
QPixmap HoverMarker(qreal dpr = 1);

// The program's icon for its windows and task-bar entry: the publisher's logo, painted at each
// size desktops ask for (kProgramIconSizes).
inline constexpr int kProgramIconSizes[] = {16, 20, 24, 32, 48, 64, 128, 256};
QIcon ProgramIcon();
QImage ProgramIconImage(int size);

// The physical pixels of `picture` under the logical rectangle `logical`: rounded at
// fractional ratios and kept inside the picture.
QRect PhysicalRect(const QPixmap& picture, const QRect& logical);

} // namespace disc::artwork
