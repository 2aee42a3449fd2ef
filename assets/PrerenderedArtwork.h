#pragma once

#include "assets/PaintedArtwork.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <span>

// The artwork painted at build time (by prerender_artwork, with the code in PaintedArtwork.h)
// for the common pixel ratios, so start-up does not spend its time painting.
namespace disc::artwork::detail {

struct PrerenderedPicture {
    Picture picture;
    int ratioPercent;                     // the device pixel ratio in hundredths
    QSize size;                           // in physical pixels
    std::span<const std::uint32_t> words; // run-length coded (RunLengthImage.h)
};

// Every picture the build painted (a generated source).
std::span<const PrerenderedPicture> prerenderedPictures();

// The build's coding of `picture` at `ratioPercent` / 100; null when the build did not paint it
// at that ratio. Its words are the program's own data, so it costs no memory of its own.
const PrerenderedPicture* findPrerendered(Picture picture, int ratioPercent);

// `picture` as the build painted it at `ratioPercent` / 100, decoded, with that device pixel
// ratio; null when the build did not paint it at that ratio.
QImage prerenderedPicture(Picture picture, int ratioPercent);

} // namespace disc::artwork::detail
