#include "Artwork.h"

#include "ArtworkPainting.h"
#include "ArtworkPalette.h"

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
    std::map<int, QPixmap> background;
    std::map<int, QPixmap> contentBackground;
    std::map<int, QPixmap> menuPlate;
    std::map<int, QPixmap> hoverMarker;
    std::map<int, QPixmap> corner;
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

const QPixmap& cached(std::map<int, QPixmap>& cache, int key,
                      const std::function<QPixmap(qreal)>& make) {
    auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    QPixmap made = make(ratioOf(key));
    if (made.isNull()) {
        static const QPixmap none;
        return none;
    }
    Caches& all = caches();
    if (!all.releaseScheduled) {
        qAddPostRoutine(releaseCaches);
        all.releaseScheduled = true;
    }
    return cache.emplace(key, std::move(made)).first->second;
}

QSize physicalSize(QSize logical, qreal dpr) {
    return {int(std::lround(logical.width() * dpr)), int(std::lround(logical.height() * dpr))};
}

QPixmap painted(QSize logical, qreal dpr, const std::function<void(QPainter&)>& paint) {
    QImage image(physicalSize(logical, dpr), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.setDevicePixelRatio(dpr);
    image.fill(palette::kBody);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                               QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    // Every picture is opaque; without an alpha channel it blits faster.
    QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

// The physical pixels of `source` under the logical rectangle `logical`. At fractional
// ratios the rectangle is rounded and kept inside the source.
QPixmap cropped(const QPixmap& source, QRect logical, qreal dpr) {
    if (source.isNull())
        return {};
    QRect physical(QPoint(int(std::lround(logical.x() * dpr)), int(std::lround(logical.y() * dpr))),
                   physicalSize(logical.size(), dpr));
    physical.moveLeft(std::min(physical.left(), source.width() - physical.width()));
    physical.moveTop(std::min(physical.top(), source.height() - physical.height()));
    QPixmap pixmap = source.copy(physical);
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

QPixmap Background(qreal dpr) {
    return cached(caches().background, ratioKey(dpr),
                  [](qreal ratio) { return painted(kWindowSize, ratio, detail::paintBackground); });
}

QPixmap ContentBackground(qreal dpr) {
    return cached(caches().contentBackground, ratioKey(dpr), [](qreal ratio) {
        return cropped(Background(ratio), kContentBackgroundRect, ratio);
    });
}

QPixmap Corner(qreal dpr) {
    return cached(caches().corner, ratioKey(dpr),
                  [](qreal ratio) { return cropped(Background(ratio), kCornerRect, ratio); });
}

QPixmap MenuPlate(qreal dpr) {
    return cached(caches().menuPlate, ratioKey(dpr), [](qreal ratio) {
        return painted(kMenuPlateSize, ratio,
                       [](QPainter& painter) { detail::paintMenuPlate(painter, false); });
    });
}

QPixmap HoverMarker(qreal dpr) {
    return cached(caches().hoverMarker, ratioKey(dpr), [](qreal ratio) {
        const QPixmap litPlate = painted(kMenuPlateSize, ratio, [](QPainter& painter) {
            detail::paintMenuPlate(painter, true);
        });
        return cropped(litPlate, QRect(QPoint(0, 0), kHoverMarkerSize), ratio);
    });
}

} // namespace disc::artwork
