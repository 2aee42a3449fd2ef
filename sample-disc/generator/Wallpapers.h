#pragma once

#include <QImage>
#include <QSize>

namespace disc::sample {

// A phone wallpaper: 0 sunset over the sea, 1 mountains, 2 night city, 3 meadow, 4 waves.
QImage WallpaperPicture(int kind, QSize size);

} // namespace disc::sample
