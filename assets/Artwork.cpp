/*
 * Serves each artwork picture as a pixmap cached per pixel ratio, keyed by the ratio in
 * hundredths. A picture missing from its cache is taken from the build's prerendered data at that
 * key, or else painted now. ContentBackground and Corner are instead cut from Background at the
 * same key, so they fill Background's cache first. All caches live in one static object and are
 * emptied when the application object goes, through a post routine registered when the first
 * picture is stored.
 */
#include "Artwork.h"

#include "PaintedArtwork.h"
#include "PrerenderedArtwork.h"

#include <QCoreApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace disc::artwork {
namespace {

// Ratios are cached in hundredths so 1.0 and 1.0000001 share one picture.
int ratioKey(qreal dpr) {
    // Example: NaN or -2 become 1 (key 100), 0.3 is clamped to 0.5 (key 50), 1.234 gives key 123,
    // and 10 is clamped to 8 (key 800).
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

    // Resetting also clears releaseScheduled, so the next stored picture registers the post
    // routine again for the next application.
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

// Returns a reference into the map, which later std::map insertions leave valid. A null result is
// not stored, so the next call tries again; a static null pixmap is returned in its place.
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
    Caches& all = caches();
    if (!all.releaseScheduled) {
        qAddPostRoutine(releaseCaches);
        all.releaseScheduled = true;
    }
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

QPixmap cropped(const QPixmap& source, QRect logical, qreal dpr) {
    if (source.isNull())
        return {};
    QPixmap pixmap = source.copy(PhysicalRect(source, logical));
    pixmap.setDevicePixelRatio(dpr);
    return pixmap;
}

} // namespace

QPixmap Background(qreal dpr) {
    return cached(caches().background, ratioKey(dpr),
                  [](int key) { return made(detail::Picture::Background, key); });
}

QPixmap ContentBackground(qreal dpr) {
    return cached(caches().contentBackground, ratioKey(dpr), [](int key) {
        return cropped(Background(ratioOf(key)), kContentBackgroundRect, ratioOf(key));
    });
}

QPixmap Corner(qreal dpr) {
    return cached(caches().corner, ratioKey(dpr), [](int key) {
        return cropped(Background(ratioOf(key)), kCornerRect, ratioOf(key));
    });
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
