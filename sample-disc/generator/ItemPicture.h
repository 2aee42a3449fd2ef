#pragma once

#include "sample-disc/generator/Canvas.h"
#include "sample-disc/generator/Melody.h"
#include "sample-disc/generator/Typeface.h"

#include <string_view>

namespace disc::sample {

// What an item's pictures show around its name: a handset for phone games, programs and
// manuals, a desktop window for programs for PC, a stave for melodies, a page for articles,
// and a landscape for wallpapers.
enum class Frame { Phone, Desktop, Stave, Page, Wallpaper };

// The picture of an item at the given size, in a colour taken from its name. A stave shows the
// melody's first notes.
Canvas ItemPicture(const Typeface& typeface, Frame frame, std::string_view name,
                   const Melody* melody, int width, int height);

} // namespace disc::sample
