#pragma once

#include <cstdint>
#include <span>

// The artwork's pictures as data, without a toolkit: what the build painted (the Linux build's
// prerender_artwork, with the code in PaintedArtwork.h) at the common pixel ratios, run-length
// coded (RunLengthRows.h). The Windows program draws from the same data.
namespace disc::artwork::detail {

// The pictures that are not cut from another one.
enum class Picture { Background, MenuPlate, HoverMarker };
inline constexpr Picture kPictures[] = {Picture::Background, Picture::MenuPlate,
                                        Picture::HoverMarker};

// Where the controls that show part of the background take it from, in its pixels: the content
// panel from row 111 (one row above where the panel starts), the corner piece from column 748.
inline constexpr int kContentBackgroundTop = 111;
inline constexpr int kCornerLeft = 748;

// The picture's name, as the build's tables and messages spell it ("Background", ...).
const char* pictureName(Picture picture);

struct PrerenderedPicture {
    Picture picture;
    int ratioPercent;                     // the device pixel ratio in hundredths
    int width, height;                    // in physical pixels
    std::span<const std::uint32_t> words; // run-length coded, pixels as 0xAARRGGBB
    std::uint64_t pixelHash;              // PixelHash of the pixels as painted
};

// Every picture the build painted (a generated source).
std::span<const PrerenderedPicture> prerenderedPictures();

// The build's coding of `picture` at `ratioPercent` / 100; null when the build did not paint it
// at that ratio. Its words are the program's own data, so it costs no memory of its own.
const PrerenderedPicture* findPrerendered(Picture picture, int ratioPercent);

// FNV-1a over the pixels' words, row after row, for checking a decoder against the painting.
class PixelHash {
  public:
    void Add(std::span<const std::uint32_t> pixels) {
        for (const std::uint32_t pixel : pixels) {
            for (int shift = 0; shift < 32; shift += 8) {
                value_ ^= (pixel >> shift) & 0xFF;
                value_ *= 0x100000001B3ull;
            }
        }
    }
    std::uint64_t value() const { return value_; }

  private:
    std::uint64_t value_ = 0xCBF29CE484222325ull;
};

} // namespace disc::artwork::detail
