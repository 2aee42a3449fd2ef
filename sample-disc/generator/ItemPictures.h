#pragma once

#include "sample-disc/generator/DiscItems.h"

#include <QImage>
#include <QSize>

namespace disc::sample {

// The small picture shown beside the catalogue list, and the large one shown on request.
QImage PreviewPicture(const DiscItem& item, QSize size);
QImage EnlargedPicture(const DiscItem& item, QSize size);

} // namespace disc::sample
