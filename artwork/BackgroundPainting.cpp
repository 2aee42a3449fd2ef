#include "artwork/Artwork.h"
#include "artwork/ArtworkPainting.h"
#include "artwork/ArtworkPalette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace disc::artwork::detail {
namespace {

constexpr qreal kBannerBottom = kContentBackgroundTop + 1; // the body starts here
constexpr qreal kWidth = kWindowSize.width();

// Upper edge of the blue band that closes the banner: a slow wave between y 99 and 106.
qreal edgeWaveY(qreal x) {
    const qreal t = x / kWidth;
    return 102.5 + 3.5 * std::sin(2 * std::numbers::pi * (1.15 * t + 0.1));
}

QPainterPath edgeWave() {
    QPainterPath wave;
    wave.moveTo(0, edgeWaveY(0));
    for (qreal x = 4; x <= kWidth; x += 4)
        wave.lineTo(x, edgeWaveY(x));
    return wave;
}

void paintBannerGround(QPainter& painter) {
    const QRectF banner(0, 0, kWidth, kBannerBottom);
    QLinearGradient ground(0, 0, 0, kBannerBottom);
    ground.setColorAt(0, QColor(0xFF, 0xD4, 0x2A));
    ground.setColorAt(0.45, palette::kYellow);
    ground.setColorAt(1, palette::kYellowDeep);
    painter.fillRect(banner, ground);

    // Warm light behind the phones and a fainter one behind the title.
    QRadialGradient glow(QPointF(105, 52), 150);
    glow.setColorAt(0, QColor(255, 255, 235, 150));
    glow.setColorAt(1, QColor(255, 255, 235, 0));
    painter.fillRect(banner, glow);
    QRadialGradient titleGlow(QPointF(460, 40), 330);
    titleGlow.setColorAt(0, QColor(255, 250, 220, 70));
    titleGlow.setColorAt(1, QColor(255, 250, 220, 0));
    painter.fillRect(banner, titleGlow);
}

// The band under the wave runs into a straight dark-blue rule, so the content area's first
// rows carry the banner's edge.
void paintBannerEdge(QPainter& painter) {
    QPainterPath band = edgeWave();
    band.lineTo(kWidth, kBannerBottom);
    band.lineTo(0, kBannerBottom);
    band.closeSubpath();

    // Soft shade of the band cast onto the body.
    QLinearGradient shade(0, kBannerBottom, 0, kBannerBottom + 7);
    shade.setColorAt(0, QColor(0, 40, 80, 70));
    shade.setColorAt(1, QColor(0, 40, 80, 0));
    painter.fillRect(QRectF(0, kBannerBottom, kWidth, 7), shade);

    QLinearGradient fill(0, 98, 0, kBannerBottom);
    fill.setColorAt(0, palette::kBlue);
    fill.setColorAt(0.6, palette::kDarkBlue);
    fill.setColorAt(1, QColor(0x00, 0x3A, 0x72));
    painter.fillPath(band, fill);

    // A light glint along the crest and a dark line under it give the edge some relief.
    painter.strokePath(edgeWave().translated(0, -1.2),
                       QPen(QColor(255, 255, 255, 150), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(edgeWave(), QPen(palette::kDarkBlue, 1.2));
    painter.strokePath(edgeWave().translated(0, 2.2), QPen(QColor(0x6C, 0xA6, 0xE6, 110), 1));
}

void paintWindowOutline(QPainter& painter) {
    painter.save();
    painter.setPen(QPen(palette::kDarkBlue, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, kWidth - 1, kWindowSize.height() - 1));
    painter.restore();
}

} // namespace

void paintBackground(QPainter& painter) {
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(kWindowSize)), palette::kBody);
    paintBannerGround(painter);
    paintBannerDecor(painter);
    paintBannerTitle(painter);
    paintBannerEdge(painter);
    paintWindowButtons(painter);
    paintPublisherEmblem(painter);
    paintWindowOutline(painter);
}

} // namespace disc::artwork::detail
