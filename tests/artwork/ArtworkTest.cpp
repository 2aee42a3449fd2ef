/*
 * Checks the window artwork: the background, menu plate and hover marker keep their logical size
 * in physical pixels at whole and fractional ratios, pixmaps are cached per ratio, and drawing any
 * part of the background matches the whole picture. Sampled colours are checked against the
 * palette and against the fixed rectangles the window hit-tests. Further tests cover odd ratios
 * and the program icon. Every comparison first converts to ARGB32 through `pixels`, so results do
 * not depend on the format each function returns. Pixmaps rely on the GUI application that
 * GuiEnvironment creates once before any test runs.
 */
#include "artwork/Artwork.h"
#include "artwork/ArtworkPalette.h"
#include "tests/artwork/GuiEnvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

using namespace disc::artwork;

// Physical size of a logical size at `dpr`; fractional ratios round to whole pixels.
QSize physical(QSize logical, qreal dpr) {
    // Each side is rounded on its own with lround, which rounds halves away from zero: at ratio
    // 1.5 a width of 800 gives 1200 and a height of 131 gives 196.5, so 197.
    return {int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))};
}

// Pixmaps and images go through the same conversion, so a pixel comparison never fails on format
// alone.
QImage pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage pixels(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}

// `make` paints the picture at a given ratio, and `logicalSize` is what its physical size is
// checked against.
struct Picture {
    const char* name;
    std::function<QImage(qreal)> make;
    QSize logicalSize;
};

// MenuPlate and HoverMarker return pixmaps, so lambdas turn them into images to fit the same
// std::function as BackgroundImage.
const Picture kPictures[] = {
    {"Background", BackgroundImage, kWindowSize},
    {"MenuPlate", [](qreal dpr) { return MenuPlate(dpr).toImage(); }, kMenuPlateSize},
    {"HoverMarker", [](qreal dpr) { return HoverMarker(dpr).toImage(); }, kHoverMarkerSize},
};

TEST(Artwork, PicturesHaveTheirLogicalSizeAtEveryRatio) {
    for (const Picture& picture : kPictures) {
        // 1.5 is included so that the rounding in `physical` is exercised, not only exact
        // doubling.
        for (const qreal dpr : {1.0, 2.0, 1.5}) {
            SCOPED_TRACE(testing::Message() << picture.name << " at " << dpr);
            const QImage image = picture.make(dpr);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.devicePixelRatio(), dpr);
            EXPECT_EQ(image.size(), physical(picture.logicalSize, dpr));
            // None of the window pictures may carry alpha; they are painted opaque.
            EXPECT_FALSE(image.hasAlphaChannel());
        }
    }
}

// Equal cache keys mean the same pixmap data came back. 2.0000001 must land on the ratio-2 entry,
// while ratio 1 gets a separate pixmap.
TEST(Artwork, SecondCallReturnsTheCachedPixmap) {
    for (const auto& make : {MenuPlate, HoverMarker}) {
        const QPixmap first = make(2);
        EXPECT_EQ(make(2).cacheKey(), first.cacheKey());
        EXPECT_EQ(make(2.0000001).cacheKey(), first.cacheKey());
        EXPECT_NE(make(1).cacheKey(), first.cacheKey());
    }
}

// The window draws its background a part and a band of rows at a time; any part must come
// out exactly as those pixels of the whole picture, or seams would show.
TEST(Artwork, DrawingAPartGivesThosePixelsOfTheBackground) {
    const struct {
        qreal dpr;
        QRect part;
    } cases[] = {
        {1, QRect(QPoint(0, 0), kWindowSize)},
        {1, kContentBackgroundRect},
        {1, kCornerRect},
        {1, QRect(3, 97, 391, 131)}, // crosses band boundaries at odd places
        {2, QRect(QPoint(0, 0), kWindowSize)},
        {2, kCornerRect},
        {2, QRect(3, 97, 391, 131)},
        {1.5, QRect(0, 100, 800, 200)},
        {1.5, kCornerRect},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ratio " << c.dpr << ", part " << c.part.x() << "," << c.part.y() << " "
                     << c.part.width() << "x" << c.part.height());
        const QImage whole = BackgroundImage(c.dpr);
        // The part's position and size are rounded separately, as `physical` does, so odd logical
        // rectangles at 1.5 map to the same pixels the drawing code is expected to cover.
        const QRect physicalPart(
            int(std::lround(c.part.x() * c.dpr)), int(std::lround(c.part.y() * c.dpr)),
            physical(c.part.size(), c.dpr).width(), physical(c.part.size(), c.dpr).height());
        QImage drawn(physicalPart.size(), QImage::Format_RGB32);
        drawn.setDevicePixelRatio(c.dpr);
        // Magenta shows any pixel that DrawBackground leaves unpainted as a difference.
        drawn.fill(Qt::magenta);
        {
            // The painter is scoped so that painting ends before `drawn` is read.
            QPainter painter(&drawn);
            // The part is given in logical coordinates; the image's device pixel ratio maps it to
            // physical pixels.
            DrawBackground(painter, c.part);
        }
        EXPECT_TRUE(pixels(drawn) == pixels(whole.copy(physicalPart)));
    }
}

TEST(Artwork, BodyIsThePlainBodyColourWhereControlsAreDrawn) {
    // The points are logical and are scaled by the ratio before sampling.
    const QPoint points[] = {{400, 300}, {90, 300}, {500, 500}, {780, 580}, {185, 160}};
    for (const int dpr : {1, 2}) {
        const QImage background = pixels(BackgroundImage(dpr));
        for (const QPoint point : points) {
            SCOPED_TRACE(testing::Message()
                         << "(" << point.x() << ", " << point.y() << ") at " << dpr);
            EXPECT_EQ(QColor(background.pixel(point * dpr)), palette::kBody);
        }
    }
}

bool isYellowish(QRgb pixel) {
    return qRed(pixel) > 230 && qGreen(pixel) > 170 && qBlue(pixel) < 130;
}

bool isNearWhite(QRgb pixel) {
    return qRed(pixel) > 240 && qGreen(pixel) > 240 && qBlue(pixel) > 240;
}

// Bounding box of the near-white pixels of `image` inside `area`.
QRect whiteBounds(const QImage& image, const QRect& area) {
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isNearWhite(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST(Artwork, BannerGroundIsYellow) {
    const QImage background = pixels(BackgroundImage());
    for (const QPoint point : {QPoint(300, 8), QPoint(600, 96), QPoint(740, 30)}) {
        SCOPED_TRACE(testing::Message() << "(" << point.x() << ", " << point.y() << ")");
        EXPECT_TRUE(isYellowish(background.pixel(point)));
    }
}

// The window's buttons and the publisher's link are hit-tested at fixed rectangles; the
// white glyphs and lettering must sit inside them.
TEST(Artwork, GlyphsAndPublisherNameSitInTheirClickableAreas) {
    const QImage background = pixels(BackgroundImage());

    const QRect minimise = whiteBounds(background, kMinimiseGlyphRect);
    const QRect close = whiteBounds(background, kCloseGlyphRect);
    EXPECT_FALSE(minimise.isEmpty());
    EXPECT_FALSE(close.isEmpty());
    // The near-white pixels of the whole corner must have exactly the bounding box of the two
    // glyphs together, with no stray white reaching beyond them.
    EXPECT_EQ(whiteBounds(background, kCornerRect), minimise | close);

    // The lower-left emblem area at ratio 1; the lettering found there must lie inside
    // kPublisherNameRect and span more than half of its width.
    const QRect emblemCorner(0, 540, 184, 59);
    const QRect name = whiteBounds(background, emblemCorner);
    ASSERT_FALSE(name.isEmpty());
    EXPECT_TRUE(kPublisherNameRect.contains(name))
        << name.x() << "," << name.y() << " " << name.width() << "x" << name.height();
    EXPECT_GT(name.width(), kPublisherNameRect.width() / 2);
}

TEST(Artwork, MenuPlateIsAYellowBarWithBodyColouredCorners) {
    const QImage plate = pixels(MenuPlate());
    // Corner pixels at x 173 and y 30 are checked at ratio 1 and must be the body colour, not
    // yellow.
    for (const QPoint corner : {QPoint(0, 0), QPoint(173, 0), QPoint(0, 30), QPoint(173, 30)})
        EXPECT_EQ(QColor(plate.pixel(corner)), palette::kBody);
    EXPECT_TRUE(isYellowish(plate.pixel(100, 20)));
    // Dark-blue outline across the top, mid-length.
    const QRgb outline = plate.pixel(100, 0);
    EXPECT_LT(qRed(outline), 100);
    EXPECT_GT(qBlue(outline), qRed(outline) + 60);
    // The unlit lamp is a dark yellow, not blue.
    const QRgb lamp = plate.pixel(14, 17);
    EXPECT_GT(qRed(lamp), 150);
    EXPECT_LT(qBlue(lamp), 60);
}

// The marker is laid over a plate's left end: away from the lamp it must match the plate
// exactly, and the lamp itself must turn blue.
TEST(Artwork, HoverMarkerIsThePlateEndWithTheLampLit) {
    for (const int dpr : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "ratio " << dpr);
        const QImage marker = pixels(HoverMarker(dpr));
        // Only the plate's top-left region of the marker's size is compared, since the marker
        // covers the plate's left end.
        const QImage plate = pixels(MenuPlate(dpr)).copy(0, 0, marker.width(), marker.height());
        // The lamp centre in physical pixels; at ratio 2 it is (29, 31), and pixels whose centres
        // lie within 13.5 × ratio of it (27 at ratio 2) are allowed to differ from the plate.
        const QPointF lamp(14.5 * dpr, 15.5 * dpr);
        int differing = 0;
        for (int y = 0; y < marker.height(); ++y) {
            for (int x = 0; x < marker.width(); ++x) {
                const QPointF centre(x + 0.5, y + 0.5);
                const bool nearLamp =
                    std::hypot(centre.x() - lamp.x(), centre.y() - lamp.y()) < 13.5 * dpr;
                if (!nearLamp && marker.pixel(x, y) != plate.pixel(x, y))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        // The sample is taken 3 logical pixels below the lamp centre, inside the lit area.
        const QRgb litLamp = marker.pixel((lamp + QPointF(0, 3 * dpr)).toPoint());
        EXPECT_GT(qBlue(litLamp), qRed(litLamp) + 80);
    }
}

TEST(Artwork, OddRatiosGiveASanePicture) {
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal infinity = std::numeric_limits<qreal>::infinity();
    const struct {
        qreal asked;
        qreal got;
    } cases[] = {
        {0, 1}, {-2, 1}, {nan, 1}, {infinity, 1}, {0.1, kMinPixelRatio}, {1000, kMaxPixelRatio}};
    for (const auto& ratio : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << ratio.asked);
        const QPixmap plate = MenuPlate(ratio.asked);
        ASSERT_FALSE(plate.isNull());
        EXPECT_EQ(plate.devicePixelRatio(), ratio.got);
        EXPECT_EQ(plate.size(), physical(kMenuPlateSize, ratio.got));
    }
}

} // namespace

namespace {

// The icon is the publisher's yellow logo disc on a transparent ground, sharp at every size a
// desktop asks for (not one picture scaled).
TEST(Artwork, ProgramIconIsTheLogoAtEverySize) {
    const QIcon icon = ProgramIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
        // Each size is painted directly, not scaled from another; the disc sample sits at a
        // quarter of the width and half the height, so (4, 8) at size 16.
        const QImage image = pixels(ProgramIconImage(size));
        ASSERT_EQ(image.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner";
        EXPECT_EQ(qAlpha(image.pixel(size - 1, size - 1)), 0) << "corner";
        // Left of the phone, the disc is yellow and opaque.
        const QRgb disc = image.pixel(size * 4 / 16, size / 2);
        EXPECT_EQ(qAlpha(disc), 255);
        EXPECT_GT(qRed(disc), 200);
        EXPECT_GT(qGreen(disc), 150);
        EXPECT_LT(qBlue(disc), 100);
    }
}

} // namespace
