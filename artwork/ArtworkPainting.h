#pragma once

class QPainter;
class QRectF;

// Painting routines behind Artwork.h. Each paints in logical pixels onto a device already
// filled with the body colour; the painter's device pixel ratio does the scaling.
namespace disc::artwork::detail {

void paintBackground(QPainter& painter);
void paintBannerDecor(QPainter& painter);
void paintBannerTitle(QPainter& painter);
void paintWindowButtons(QPainter& painter);
void paintPublisherEmblem(QPainter& painter);
// The emblem's logo, a disc with a phone on it, filling `disc`; also the program's icon.
void paintPublisherLogo(QPainter& painter, const QRectF& disc);
void paintMenuPlate(QPainter& painter, bool lampLit);

} // namespace disc::artwork::detail
