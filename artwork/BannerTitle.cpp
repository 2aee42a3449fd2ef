/*
 * Paints the banner's title and, below it, a pill-shaped ribbon listing the kinds of content. Both
 * are centred on the middle of the title area taken from the window layout. The title becomes a
 * path, so a widened stroke of it can form a white halo over a soft shadow before the blue ink
 * goes on top. paintBannerTitle draws the title first, then the ribbon.
 */
#include "artwork/ArtworkFont.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"
#include "artwork/SoftShadow.h"
#include "window/WindowLayout.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

namespace disc::artwork::detail {
namespace {

// The title is centred in this band, clear of the phones on the left and the window
// buttons on the right.
constexpr qreal kTitleLeft = layout::kBannerTitleArea.left;
constexpr qreal kTitleRight = layout::kBannerTitleArea.left + layout::kBannerTitleArea.width;
constexpr qreal kTitleCentre = (kTitleLeft + kTitleRight) / 2;
constexpr qreal kTitleBaseline = 50;
constexpr int kTitleLargest = 37;
// The ribbon spans y 61 to 85, so its middle is at 73.
constexpr qreal kRibbonTop = 61;
constexpr qreal kRibbonHeight = 24;

// The largest bold size up to kTitleLargest whose text fits the band, whatever font the
// machine substitutes.
QFont fittedTitleFont(const QString& title) {
    // Sizes 37 down to 13 are tried by measured advance. If none fits, size 12 is returned without
    // checking.
    for (int size = kTitleLargest; size > 12; --size) {
        const QFont font = artworkFont(size, true);
        if (QFontMetricsF(font).horizontalAdvance(title) <= kTitleRight - kTitleLeft)
            return font;
    }
    return artworkFont(12, true);
}

void paintTitle(QPainter& painter) {
    const QString title = QString::fromUtf8(layout::kBannerTitle);
    const QFont font = fittedTitleFont(title);
    // The width is measured with the chosen font, so the text's advance is centred on
    // kTitleCentre.
    const qreal width = QFontMetricsF(font).horizontalAdvance(title);
    QPainterPath text;
    text.addText(QPointF(kTitleCentre - width / 2, kTitleBaseline), font, title);

    const QRectF bounds = text.boundingRect();
    QPainterPathStroker haloStroker;
    haloStroker.setWidth(5);
    haloStroker.setJoinStyle(Qt::RoundJoin);
    // A stroke 5 wide reaches 2.5 pixels past each glyph edge. Uniting it with the text fills the
    // glyph interiors too, so the halo is solid.
    const QPainterPath halo = haloStroker.createStroke(text).united(text);

    drawSoftShadow(painter, halo, QPointF(2, 3), 5, QColor(0x6A, 0x48, 0x00, 110));
    painter.fillPath(halo, QColor(255, 255, 255, 235));

    QLinearGradient ink(0, bounds.top(), 0, bounds.bottom());
    ink.setColorAt(0, QColor(0x3F, 0x86, 0xD6));
    ink.setColorAt(0.5, palette::kTextBlue);
    // The jump between 0.5 and 0.52 splits the ink sharply into a lighter top half and a darker
    // bottom half.
    ink.setColorAt(0.52, palette::kDarkBlue);
    ink.setColorAt(1, QColor(0x00, 0x3A, 0x74));
    painter.fillPath(text, ink);
}

// The kinds of content on a dark-blue ribbon: white words, yellow dots between them.
void paintRibbon(QPainter& painter) {
    const QStringList kinds{QStringLiteral("Игры"), QStringLiteral("Программы"),
                            QStringLiteral("Мелодии"), QStringLiteral("Картинки"),
                            QStringLiteral("Видео")};
    const QString separator = QStringLiteral("  •  ");
    const QFont font = artworkFont(14, true);
    const QFontMetricsF metrics(font);
    const qreal separatorWidth = metrics.horizontalAdvance(separator);
    // There are four separators between the five words; adding each word's advance gives the exact
    // width of the run drawn below.
    qreal textWidth = separatorWidth * (kinds.size() - 1);
    for (const QString& kind : kinds)
        textWidth += metrics.horizontalAdvance(kind);

    // There are 18 pixels of padding on each side, and a corner radius of half the height makes
    // the ends round.
    const QRectF ribbon(kTitleCentre - textWidth / 2 - 18, kRibbonTop, textWidth + 36,
                        kRibbonHeight);
    QPainterPath shape;
    shape.addRoundedRect(ribbon, kRibbonHeight / 2, kRibbonHeight / 2);
    drawSoftShadow(painter, shape, QPointF(1.5, 2.5), 4, QColor(0x6A, 0x48, 0x00, 110));
    QLinearGradient fill(0, ribbon.top(), 0, ribbon.bottom());
    fill.setColorAt(0, palette::kBlue);
    fill.setColorAt(0.5, QColor(0x0F, 0x5C, 0xA8));
    fill.setColorAt(1, palette::kDarkBlue);
    painter.fillPath(shape, fill);
    // Gloss on the upper half and a thin light rim.
    QPainterPath gloss;
    // The gloss covers the upper half: 24 high, less 1.5 at the top and 12 at the bottom, leaves
    // 10.5.
    gloss.addRoundedRect(ribbon.adjusted(3, 1.5, -3, -ribbon.height() / 2), 8, 8);
    QLinearGradient glossFill(0, ribbon.top(), 0, ribbon.center().y());
    glossFill.setColorAt(0, QColor(255, 255, 255, 90));
    glossFill.setColorAt(1, QColor(255, 255, 255, 10));
    painter.fillPath(gloss, glossFill);
    painter.strokePath(shape, QPen(QColor(255, 255, 255, 200), 1.2));

    // This font and the pens set below stay on the painter after return.
    painter.setFont(font);
    // This centres the ascent-to-descent box on the ribbon's middle line at y 73.
    const qreal baseline = ribbon.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    // x advances by the same measured widths that make up textWidth, so the run ends at
    // kTitleCentre + textWidth / 2.
    qreal x = kTitleCentre - textWidth / 2;
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        if (i > 0) {
            painter.setPen(palette::kYellow);
            painter.drawText(QPointF(x, baseline), separator);
            x += separatorWidth;
        }
        painter.setPen(Qt::white);
        painter.drawText(QPointF(x, baseline), kinds[i]);
        x += metrics.horizontalAdvance(kinds[i]);
    }
}

} // namespace

void paintBannerTitle(QPainter& painter) {
    paintTitle(painter);
    paintRibbon(painter);
}

} // namespace disc::artwork::detail
