#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;

namespace disc::artwork::detail {

// Fills `path` (in the painter's current coordinates) blurred over about `blur` logical
// pixels, shifted by `offset` logical pixels down-right on the device whatever the
// painter's rotation, so shadows of tilted shapes all fall the same way.
void drawSoftShadow(QPainter& painter, const QPainterPath& path, QPointF offset, qreal blur,
                    const QColor& colour);

} // namespace disc::artwork::detail
