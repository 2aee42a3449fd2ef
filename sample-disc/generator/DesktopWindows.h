#pragma once

#include "sample-disc/generator/DiscItems.h"

#include <QPainter>
#include <QRectF>
#include <QString>

#include <cstdint>

namespace disc::sample {

// A screenshot of a desktop program: a window with title bar, menu, toolbar and the
// program's own content (piano roll, thumbnails, video, synchronisation, driver wizard).
void PaintDesktopWindow(QPainter& p, const QRectF& image, Art art, int variant,
                        const QString& title, uint32_t seed);

} // namespace disc::sample
