#pragma once

#include "PaintedArtwork.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

// The artwork painted at build time (by prerender_artwork, with the code in PaintedArtwork.h)
// for the common pixel ratios, so start-up does not spend its time painting.
namespace disc::artwork::detail {

// How a picture's words hold its pixels.
enum class Coding {
    Raw,  // the RGB32 pixels row by row, served as they are: no decoding, no copy
    Runs, // run-length coded (RunLengthImage.h): a fraction of the size, decoded into memory
};

struct PrerenderedPicture {
    Picture picture;
    int ratioPercent; // the device pixel ratio in hundredths
    QSize size;       // in physical pixels
    Coding coding;
    std::span<const std::uint32_t> words; // 32-bit aligned
};

// Every picture the build painted (a generated source).
std::span<const PrerenderedPicture> prerenderedPictures();

// `picture` as the build painted it at `ratioPercent` / 100, with that device pixel ratio;
// null when the build did not paint it at that ratio. A raw picture's image is read-only and
// uses the program's own data, so it costs no memory of its own until something paints on it.
QImage prerenderedPicture(Picture picture, int ratioPercent);

} // namespace disc::artwork::detail
