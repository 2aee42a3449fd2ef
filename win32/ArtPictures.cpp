#include "win32/ArtPictures.h"

#include "artwork/ArtworkPictures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace disc::win32 {

namespace {

using artwork::detail::Picture;

// Which picture a control shows, and where in it the control's top-left corner lies: the
// content background and the corner are parts of the background.
struct ArtSource {
    layout::Art art;
    Picture picture;
    int left, top;
};

constexpr ArtSource kSources[] = {
    {layout::Art::Background, Picture::Background, 0, 0},
    {layout::Art::ContentBackground, Picture::Background, 0,
     artwork::detail::kContentBackgroundTop},
    {layout::Art::Corner, Picture::Background, artwork::detail::kCornerLeft, 0},
    {layout::Art::MenuPlate, Picture::MenuPlate, 0, 0},
    {layout::Art::HoverMarker, Picture::HoverMarker, 0, 0},
};

// Rows decoded per call: enough to keep calls few, small enough that the band's memory is a
// fraction of the picture's.
constexpr int kBandRows = 48;

} // namespace

ArtPictures::ArtPictures() {
    for (const Picture picture : artwork::detail::kPictures) {
        if (const auto* painted = artwork::detail::findPrerendered(picture, 100))
            rows_[static_cast<std::size_t>(picture)] =
                artwork::detail::RunLengthRows(painted->words, painted->width, painted->height);
    }
}

void ArtPictures::Draw(HDC dc, layout::Art art, const RECT& part, int x, int y) const {
    const auto source = std::find_if(std::begin(kSources), std::end(kSources),
                                     [art](const ArtSource& s) { return s.art == art; });
    if (source == std::end(kSources))
        return;
    const artwork::detail::RunLengthRows& rows = rows_[static_cast<std::size_t>(source->picture)];
    const int left = std::max<int>(part.left + source->left, 0);
    const int top = std::max<int>(part.top + source->top, 0);
    const int right = std::min<int>(part.right + source->left, rows.width());
    const int bottom = std::min<int>(part.bottom + source->top, rows.height());
    if (rows.isNull() || left >= right || top >= bottom)
        return;
    const int width = right - left;
    std::vector<std::uint32_t> band(std::size_t(width) * kBandRows);

    // Top-down 32-bit rows: each pixel's bytes are blue, green, red, unused, which is how an
    // 0xAARRGGBB word lies in memory.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const int toX = x + (left - source->left);
    for (int row = top; row < bottom; row += kBandRows) {
        const int count = std::min(kBandRows, bottom - row);
        for (int i = 0; i < count; ++i)
            rows.decodeRow(row + i, left, width, band.data() + std::size_t(i) * width);
        info.bmiHeader.biHeight = -count;
        ::SetDIBitsToDevice(dc, toX, y + (row - source->top), DWORD(width), DWORD(count), 0, 0, 0,
                            UINT(count), band.data(), &info, DIB_RGB_COLORS);
    }
}

} // namespace disc::win32
