#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace disc {

// The advance of `text` in `font` (whose metrics are `metrics`), in whole pixels; with their
// fractions in TextAdvanceF.
//
// A text longer than kShapedPieceLength is measured a piece at a time (ShapedPieceEnd) and the
// pieces' advances added: the toolkit's shaping takes time that grows with the square of a run of
// characters that take no room (soft hyphens, joiners, direction marks: 64 KB of soft hyphens
// took seconds), and pieces keep every call short. What shaping does across a cut is lost: a
// kerning pair or ligature split by it (cuts fall after a space where one is near), and the
// order of a right-to-left run longer than a piece. Text is drawn in the same pieces.
//
// The pieces' advances are remembered, shared by all labels: the window's labels use a few fonts
// and many share a caption, while shaping the text is what a measurement costs. Only pixel-sized
// fonts are kept, as their advances do not depend on the screen. What is kept is bounded in
// bytes: the cache is emptied when it would grow past kTextAdvanceCacheBytes. Also emptied when
// the font database changes, and with the application, which the fonts must not outlive.
int TextAdvance(const QFont& font, const QFontMetrics& metrics, const QString& text);
qreal TextAdvanceF(const QFont& font, const QFontMetrics& metrics, QStringView text);

inline constexpr qsizetype kShapedPieceLength = 128;

// Where the piece of `text` that starts at `start` ends: the end of the text when that is at most
// kShapedPieceLength away; else in the second half of that length, after the last space there,
// else before the last character there that starts a cluster (not a mark, nor after a joiner),
// else at that length, but never between the two halves of a surrogate pair.
qsizetype ShapedPieceEnd(QStringView text, qsizetype start);

inline constexpr std::size_t kTextAdvanceCacheBytes = std::size_t{1} << 20;

// Bytes the cache holds now: its texts, fonts and bookkeeping, as counted against the bound.
std::size_t TextAdvanceCacheBytes();

// Characters shaped so far by TextAdvance (measurements answered from the cache do not count):
// what layout and painting cost, for benchmarks and tests.
std::uint64_t TextAdvanceShapedCharacters();

// The most characters shaped by one call to the toolkit so far.
qsizetype TextAdvanceLongestShaped();

} // namespace disc
