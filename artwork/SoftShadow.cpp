/*
 * Draws a blurred, offset copy of a path's shape as a shadow, working in device pixels.
 * drawSoftShadow maps the path through the painter's device transform and shifts it by the offset
 * scaled by the pixel ratio. It fills the shape antialiased into an alpha mask padded for the
 * blur's spread, then blurs the mask with three box passes each way. The mask is tinted with the
 * colour and drawn back with the world transform reset, inside a save and restore.
 */
#include "artwork/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace disc::artwork::detail {
namespace {

// One box-blur pass along `count` lines of `length` samples; outside the image is empty.
void boxBlurLines(uchar* data, int count, int length, qsizetype lineStep, qsizetype sampleStep,
                  int radius) {
    // Results go to a separate buffer because the sliding sum still reads original samples behind
    // the current one.
    std::vector<uchar> line(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < count; ++l) {
        uchar* first = data + l * lineStep;
        // Samples beyond either end count as zero, so the shadow fades out toward the mask's
        // edges.
        auto at = [&](int i) { return i < 0 || i >= length ? 0 : int(first[i * sampleStep]); };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (int i = 0; i < length; ++i) {
            line[static_cast<size_t>(i)] = static_cast<uchar>(sum / window);
            // Slides the window one step, adding the sample entering at i + radius + 1 and
            // dropping the one leaving at i - radius.
            sum += at(i + radius + 1) - at(i - radius);
        }
        for (int i = 0; i < length; ++i)
            first[i * sampleStep] = line[static_cast<size_t>(i)];
    }
}

// Three box passes each way come close to a Gaussian blur.
void blurAlpha(QImage& mask, int radius) {
    for (int pass = 0; pass < 3; ++pass) {
        // Alpha8 has one byte per pixel: rows step 1 between samples and bytesPerLine between
        // lines, and the column pass swaps the two.
        boxBlurLines(mask.bits(), mask.height(), mask.width(), mask.bytesPerLine(), 1, radius);
        boxBlurLines(mask.bits(), mask.width(), mask.height(), 1, mask.bytesPerLine(), radius);
    }
}

} // namespace

void drawSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blur,
                    const QColor& colour) {
    const qreal dpr = painter.device()->devicePixelRatioF();
    // Three passes of radius r spread about 3r, so each pass takes a third of the blur in device
    // pixels: blur 4 at ratio 2 gives ceil(8 / 3) = 3.
    const int radius = std::max(1, int(std::ceil(blur * dpr / 3)));
    // Padding of 3r + 1 leaves room for the blur's full spread: radius 3 pads the mask by 10
    // pixels on each side.
    const int margin = 3 * radius + 1;

    QPainterPath devicePath = painter.deviceTransform().map(path);
    devicePath.translate(offset * dpr);
    const QRect area =
        devicePath.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
    // An empty path gives an empty area, and nothing is drawn.
    if (area.isEmpty())
        return;

    QImage mask(area.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.translate(-area.topLeft());
        maskPainter.fillPath(devicePath, Qt::black);
    }
    blurAlpha(mask, radius);

    QImage shadow(area.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb opaque = colour.rgb();
    for (int y = 0; y < area.height(); ++y) {
        const uchar* coverage = mask.constScanLine(y);
        auto* out = reinterpret_cast<QRgb*>(shadow.scanLine(y));
        for (int x = 0; x < area.width(); ++x) {
            // Coverage is scaled by the colour's own alpha: full coverage with alpha 110 gives
            // 110.
            const int alpha = coverage[x] * colour.alpha() / 255;
            out[x] = qPremultiply(qRgba(qRed(opaque), qGreen(opaque), qBlue(opaque), alpha));
        }
    }
    shadow.setDevicePixelRatio(dpr);

    painter.save();
    // The mask is already in device pixels; dividing its corner by dpr and giving the image that
    // ratio places it back over the same device pixels.
    painter.resetTransform();
    painter.drawImage(QPointF(area.topLeft()) / dpr, shadow);
    painter.restore();
}

} // namespace disc::artwork::detail
