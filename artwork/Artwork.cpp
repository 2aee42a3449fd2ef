#include "artwork/Artwork.h"

#include "artwork/PaintedArtwork.h"
#include "artwork/PrerenderedArtwork.h"
#include "artwork/RunLengthImage.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace disc::artwork {
namespace {

// Ratios are cached in hundredths so 1.0 and 1.0000001 share one picture.
int ratioKey(qreal dpr) {
    if (!std::isfinite(dpr) || dpr <= 0)
        dpr = 1;
    return int(std::lround(std::clamp(dpr, kMinPixelRatio, kMaxPixelRatio) * 100));
}

qreal ratioOf(int key) {
    return key / 100.0;
}

struct Caches {
    std::map<int, detail::RunLengthPicture> background;
    std::map<int, QPixmap> menuPlate;
    std::map<int, QPixmap> hoverMarker;
    bool releaseScheduled = false;

    void clear() { *this = Caches{}; }
};

Caches& caches() {
    static Caches instance;
    return instance;
}

// Pixmaps must not outlive the application object, and a later application (as in tests)
// must get freshly painted ones.
void releaseCaches() {
    caches().clear();
}

void scheduleRelease() {
    Caches& all = caches();
    if (!all.releaseScheduled) {
        qAddPostRoutine(releaseCaches);
        all.releaseScheduled = true;
    }
}

const QPixmap& cached(std::map<int, QPixmap>& cache, int key,
                      const std::function<QPixmap(int)>& make) {
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    QPixmap made = make(key);
    if (made.isNull()) {
        static const QPixmap none;
        return none;
    }
    scheduleRelease();
    return cache.emplace(key, std::move(made)).first->second;
}

// The picture as the build painted it when it did so at this ratio, else painted now.
QPixmap made(detail::Picture picture, int key) {
    QImage image = detail::prerenderedPicture(picture, key);
    if (image.isNull())
        image = detail::paintPicture(picture, ratioOf(key));
    if (image.isNull())
        return {};
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratioOf(key));
    return pixmap;
}

// The background's coding at this ratio: the build's, used where it lies, or the painted
// picture coded now (its pixels are let go once coded). Null when painting failed.
const detail::RunLengthPicture& backgroundRuns(int key) {
    auto& cache = caches().background;
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    detail::RunLengthPicture runs;
    if (const auto* prerendered = detail::findPrerendered(detail::Picture::Background, key)) {
        runs = detail::RunLengthPicture(prerendered->words, detail::sizeOf(*prerendered));
    } else {
        const QImage painted = detail::paintPicture(detail::Picture::Background, ratioOf(key));
        if (!painted.isNull())
            runs = detail::RunLengthPicture(detail::encodeRuns(painted), painted.size());
    }
    if (runs.isNull()) {
        static const detail::RunLengthPicture none;
        return none;
    }
    scheduleRelease();
    return cache.emplace(key, std::move(runs)).first->second;
}

// Rows decoded per drawing call: enough to keep calls few, small enough that the band's
// memory is a fraction of the picture's.
constexpr int kBandRows = 48;

} // namespace

void DrawBackground(QPainter& painter, const QRect& part) {
    const int key = ratioKey(painter.device() ? painter.device()->devicePixelRatio() : 1);
    const detail::RunLengthPicture& runs = backgroundRuns(key);
    const QRect physical =
        detail::physicalRect(runs.size(), part, ratioOf(key)).intersected(QRect({}, runs.size()));
    if (physical.isEmpty())
        return;
    QImage band(physical.width(), std::min(kBandRows, physical.height()), QImage::Format_RGB32);
    if (band.isNull())
        return;
    band.setDevicePixelRatio(ratioOf(key));
    for (int top = physical.top(); top <= physical.bottom(); top += band.height()) {
        const int rows = std::min(band.height(), physical.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            runs.decodeRow(top + row, physical.left(), physical.width(),
                           reinterpret_cast<QRgb*>(band.scanLine(row)));
        }
        painter.drawImage(QPointF(0, (top - physical.top()) / ratioOf(key)), band,
                          QRectF(0, 0, physical.width(), rows));
    }
}

QImage BackgroundImage(qreal dpr) {
    const int key = ratioKey(dpr);
    QImage image = backgroundRuns(key).toImage();
    if (!image.isNull())
        image.setDevicePixelRatio(ratioOf(key));
    return image;
}

QPixmap MenuPlate(qreal dpr) {
    return cached(caches().menuPlate, ratioKey(dpr),
                  [](int key) { return made(detail::Picture::MenuPlate, key); });
}

QPixmap HoverMarker(qreal dpr) {
    return cached(caches().hoverMarker, ratioKey(dpr),
                  [](int key) { return made(detail::Picture::HoverMarker, key); });
}

QRect PhysicalRect(const QPixmap& picture, const QRect& logical) {
    return detail::physicalRect(picture.size(), logical, picture.devicePixelRatio());
}

} // namespace disc::artwork
