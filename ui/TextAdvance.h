#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace disc {

// The advance of `text` in `font` (whose metrics are `metrics`), in whole pixels.
//
// Short texts are remembered, shared by all labels: the window's labels use a few fonts and many
// share a caption, while shaping the text is what a measurement costs. Only pixel-sized fonts are
// kept, as their advances do not depend on the screen. What is kept is bounded in bytes: texts
// longer than kTextAdvanceCacheLongest characters are measured every time, and the cache is
// emptied when it would grow past kTextAdvanceCacheBytes. Also emptied when the font database
// changes, and with the application, which the fonts must not outlive.
int TextAdvance(const QFont& font, const QFontMetrics& metrics, const QString& text);

inline constexpr qsizetype kTextAdvanceCacheLongest = 512;
inline constexpr std::size_t kTextAdvanceCacheBytes = std::size_t{1} << 20;

// Bytes the cache holds now: its texts, fonts and bookkeeping, as counted against the bound.
std::size_t TextAdvanceCacheBytes();

// Characters shaped so far by TextAdvance (measurements answered from the cache do not count):
// what layout and painting cost, for benchmarks and tests.
std::uint64_t TextAdvanceShapedCharacters();

} // namespace disc
