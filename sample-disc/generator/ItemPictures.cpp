/*
 * Draws an item's preview and enlarged pictures with QPainter on a white RGB32 image.
 * PreviewPicture and EnlargedPicture both go through Draw, which picks a scene from the item's
 * art: phone-screen arts, desktop-window arts, staff, handset, and anything else as an article.
 * Only the phone scene looks at the enlarged flag. Each scene draws its choices of palette,
 * handset style, body colour, rating and text-line pattern from a seed hashed from the item's
 * fragment. Layout is given as fractions of the target rectangle, and drawing order matters
 * because later fills cover earlier ones.
 */
#include "sample-disc/generator/ItemPictures.h"

#include "sample-disc/generator/DesktopWindows.h"
#include "sample-disc/generator/Melody.h"
#include "sample-disc/generator/Painting.h"
#include "sample-disc/generator/PhoneScenes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace disc::sample {

namespace {

// Passes the view's size explicitly, so the UTF-8 text need not end in a null.
QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The seed depends on the fragment alone, not on the name or variant.
uint32_t SeedOf(const DiscItem& item) {
    return Fnv1a(item.fragment);
}

// "Composer — Piece" splits into its two halves; other names have no upper half.
std::pair<QString, QString> SplitOnDash(const QString& name) {
    // Splits at the first dash with a space on each side, so hyphens inside words are kept. "A —
    // B" gives {"A", "B"}; a name without it gives an empty upper half and the whole name.
    const QString dash = QStringLiteral(" — ");
    const auto at = name.indexOf(dash);
    if (at < 0)
        return {QString(), name};
    return {name.left(at), name.mid(at + dash.size())};
}

// What kind of item a picture's caption names, by section code.
struct KindName {
    // An item matches a row when its code is found within this string, so one row can serve more
    // than one code.
    const char* codes;
    const char* name; // UTF-8
};
// Rows are tried in order and the first match gives the caption.
constexpr KindName kKindNames[] = {{"1", "Java-игра"},
                                   {"2", "Java-приложение"},
                                   {"4", "Классика · MIDI"},
                                   {"5", "Народная мелодия · MIDI"},
                                   {"C", "Руководство пользователя"},
                                   {"EK", "Программа для смартфона"}};

QString KindOf(const DiscItem& item) {
    for (const KindName& k : kKindNames) {
        if (std::string_view(k.codes).find(item.code) != std::string_view::npos)
            return QString::fromUtf8(k.name);
    }
    // Caption for any code that no row matches.
    return QStringLiteral("Статья");
}

// Bits 8 and up pick the style. Candybar fills two of the four slots, so it comes up twice as
// often as each other style.
HandsetStyle StyleFor(uint32_t seed) {
    static constexpr std::array<HandsetStyle, 4> kStyles{
        HandsetStyle::Candybar, HandsetStyle::Slider, HandsetStyle::Smartphone,
        HandsetStyle::Candybar};
    return kStyles[(seed >> 8) % kStyles.size()];
}

// Bits 12 and up pick one of six body colours.
QColor BodyColor(uint32_t seed) {
    static const std::array<QColor, 6> kBodies{QColor(0xb0, 0xbe, 0xc5), QColor(0x37, 0x47, 0x4f),
                                               QColor(0xc6, 0x28, 0x28), QColor(0x15, 0x65, 0xc0),
                                               QColor(0xec, 0xef, 0xf1), QColor(0x42, 0x42, 0x42)};
    return kBodies[(seed >> 12) % kBodies.size()];
}

// The colour, darkened as needed so that white text on it stays readable.
QColor Readable(const QColor& color) {
    // Light colours are mixed 0.55 toward a dark grey; colours with lightness 150 or less are
    // returned unchanged.
    return color.lightness() > 150 ? Mix(color, QColor(0x26, 0x32, 0x38), 0.55) : color;
}

// Vertical palette gradient, then two faint white circles at the top right and the bottom left.
// Both radii scale with the width only.
void Backdrop(QPainter& p, const QRectF& r, const Palette& palette) {
    FillVertical(p, r, palette.top, palette.bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.1, r.top() + r.height() * 0.1),
                  r.width() * 0.45, r.width() * 0.45);
    p.drawEllipse(QPointF(r.left() + r.width() * 0.1, r.bottom()), r.width() * 0.3,
                  r.width() * 0.3);
}

// Always five stars, with the first `filled` of them solid. A count above 5 gives all solid; 0 or
// less gives none.
void Stars(QPainter& p, const QRectF& r, int filled, const QColor& color) {
    QString text;
    for (int k = 0; k < 5; ++k)
        text += QChar(k < filled ? 0x2605 : 0x2606);
    p.setPen(color);
    p.setFont(PixelFont(r.height()));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
}

// PaintHandset returns the screen area of the body it drew, and the screen contents go into
// exactly that area.
QRectF PhoneWithScreen(QPainter& p, const QRectF& body, const DiscItem& item, uint32_t seed) {
    const QRectF screen = PaintHandset(p, body, StyleFor(seed), BodyColor(seed));
    PaintPhoneScreen(p, screen, item.art, item.variant, seed);
    return screen;
}

// A game or phone program: the phone with its screen beside the title.
void PaintPhoneItem(QPainter& p, const QRectF& r, const DiscItem& item, bool enlarged) {
    // One seed drives the palette, handset and rating, so the backdrop, the phone and the stars
    // agree for an item.
    const uint32_t seed = SeedOf(item);
    const Palette& palette = PaletteFor(seed);
    Backdrop(p, r, palette);
    const QString title = Text(item.name);
    const qreal w = r.width(), h = r.height();
    // Rating is always 3, 4 or 5 stars.
    const int rating = 3 + static_cast<int>(seed % 3);
    // Tall picture: phone centred at the top, title under it, stars at the bottom.
    if (h > w) {
        const qreal bodyW = w * 0.56;
        // Phone height is 66% of the picture but at most 2.1 times its width, so very tall
        // pictures don't stretch it.
        const qreal bodyH = std::min(h * 0.66, bodyW * 2.1);
        PhoneWithScreen(p, QRectF(r.center().x() - bodyW / 2, r.top() + h * 0.04, bodyW, bodyH),
                        item, seed);
        // Title box starts 3% below the phone's bottom edge.
        const QRectF text(r.left() + w * 0.06, r.top() + h * 0.04 + bodyH + h * 0.03, w * 0.88,
                          h * 0.17);
        PaintFittedText(
            p, text, title,
            {h * 0.06, 8, true, false, Qt::AlignHCenter | Qt::AlignTop, palette.ink, true});
        Stars(p, QRectF(r.center().x() - h * 0.11, r.bottom() - h * 0.07, h * 0.3, h * 0.045),
              rating, palette.accent);
        return;
    }
    // Wide or square preview: phone on the left; title, kind and stars on its right.
    if (!enlarged) {
        const qreal bodyH = h * 0.88;
        const qreal bodyW = bodyH * 0.48;
        PhoneWithScreen(p, QRectF(r.left() + w * 0.05, r.top() + h * 0.06, bodyW, bodyH), item,
                        seed);
        // Text column starts 5% right of the phone and stops 4% before the right edge.
        const qreal left = r.left() + w * 0.05 + bodyW + w * 0.05;
        const QRectF text(left, r.top() + h * 0.1, r.right() - left - w * 0.04, h * 0.5);
        PaintFittedText(
            p, text, title,
            {h * 0.13, 7, true, false, Qt::AlignLeft | Qt::AlignVCenter, palette.ink, true});
        PaintFittedText(
            p, QRectF(left, r.top() + h * 0.62, text.width(), h * 0.1), KindOf(item),
            {h * 0.065, 5, true, false, Qt::AlignLeft | Qt::AlignVCenter, palette.accent, false});
        Stars(p, QRectF(left, r.top() + h * 0.74, text.width(), h * 0.09), rating, palette.accent);
        return;
    }
    // Enlarged: a title band, two screens of the game and a few facts.
    const QRectF band(r.left(), r.top() + h * 0.04, w, h * 0.16);
    // Translucent dark band behind the title.
    p.fillRect(band, QColor(0, 0, 0, 70));
    PaintFittedText(
        p, band.adjusted(w * 0.04, h * 0.01, -w * 0.04, -h * 0.01), title,
        {h * 0.08, 10, true, false, Qt::AlignLeft | Qt::AlignVCenter, palette.ink, true});
    const qreal bodyH = h * 0.72;
    const qreal bodyW = bodyH * 0.48;
    PhoneWithScreen(p, QRectF(r.left() + w * 0.05, r.top() + h * 0.24, bodyW, bodyH), item, seed);
    // Second phone sits beside the first and 2% lower. It gets a derived seed, so its style,
    // colour and screen are chosen independently of the first.
    PhoneWithScreen(p, QRectF(r.left() + w * 0.07 + bodyW, r.top() + h * 0.26, bodyW, bodyH), item,
                    seed * 2654435761u + 1);
    // Facts panel starts right of both phones and stops 4% before the right edge.
    const qreal left = r.left() + w * 0.1 + bodyW * 2;
    const QRectF facts(left, r.top() + h * 0.26, r.right() - left - w * 0.04, h * 0.66);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawRoundedRect(facts, h * 0.02, h * 0.02);
    const QRectF inner =
        facts.adjusted(facts.width() * 0.08, facts.height() * 0.06, -facts.width() * 0.06, 0);
    p.setPen(palette.accent);
    p.setFont(PixelFont(h * 0.04, true));
    p.drawText(QRectF(inner.left(), inner.top(), inner.width(), h * 0.06),
               Qt::AlignLeft | Qt::AlignVCenter, KindOf(item));
    Stars(p, QRectF(inner.left(), inner.top() + h * 0.07, inner.width(), h * 0.05), rating,
          palette.accent);
    const QString lines =
        QStringLiteral("Экраны: 128x128 – 240x320\nMIDP 2.0 / CLDC 1.0\nРусская версия");
    // Spec lines fill the panel from under the stars to 2% above its bottom.
    PaintFittedText(p,
                    QRectF(inner.left(), inner.top() + h * 0.15, inner.width(),
                           facts.bottom() - inner.top() - h * 0.17),
                    lines,
                    {h * 0.034, 7, false, false, Qt::AlignLeft | Qt::AlignTop, palette.ink, false});
}

// Where note `pitch` sits on a treble stave, in half line spacings above the bottom line (E4).
int StavePosition(int pitch) {
    // Sharps map to the step of the natural below them.
    static constexpr std::array<int, 12> kStep{0, 0, 1, 1, 2, 3,
                                               3, 4, 4, 5, 5, 6}; // C C# D D# E F F# ...
    const int octave = pitch / 12 - 1;
    // Subtracts 30, the step of E4, so E4 (pitch 64) gives 4 * 7 + 2 - 30 = 0 and G4 (67) gives 2,
    // the second line. pitch must not be negative, because it indexes the table.
    return octave * 7 + kStep[static_cast<size_t>(pitch % 12)] - (4 * 7 + 2);
}

// A treble clef drawn as strokes (no font here has the glyph); `g` is the line spacing and
// `gLine` the point on the G line it curls around.
void PaintTrebleClef(QPainter& p, QPointF gLine, qreal g, const QColor& ink) {
    // Every point is a multiple of g from the G-line point, so the clef scales with the stave.
    const qreal x = gLine.x(), y = gLine.y();
    QPainterPath clef(QPointF(x - g * 0.4, y + g * 3.2));
    clef.cubicTo(QPointF(x - g * 0.1, y + g * 3.8), QPointF(x + g * 0.5, y + g * 3.2),
                 QPointF(x + g * 0.2, y + g * 2.0));
    clef.lineTo(x - g * 0.15, y - g * 3.6);
    clef.cubicTo(QPointF(x - g * 0.2, y - g * 4.6), QPointF(x + g * 0.9, y - g * 4.6),
                 QPointF(x + g * 0.6, y - g * 3.4));
    clef.cubicTo(QPointF(x + g * 0.3, y - g * 2.4), QPointF(x - g * 1.2, y - g * 1.6),
                 QPointF(x - g * 1.1, y + g * 0.3));
    clef.cubicTo(QPointF(x - g * 1.0, y + g * 1.6), QPointF(x + g * 1.2, y + g * 1.5),
                 QPointF(x + g * 1.0, y + g * 0.1));
    clef.cubicTo(QPointF(x + g * 0.9, y - g * 0.9), QPointF(x - g * 0.5, y - g * 0.9),
                 QPointF(x - g * 0.3, y + g * 0.2));
    // Saving and restoring keep the caller's pen and brush, which the staff drawing relies on
    // afterward.
    p.save();
    // Round-capped stroke at a fifth of a spacing, never thinner than one pixel.
    p.setPen(QPen(ink, std::max<qreal>(1, g * 0.2), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clef);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Filled dot at the bottom of the tail, where the path starts.
    p.drawEllipse(QPointF(x - g * 0.35, y + g * 3.2), g * 0.3, g * 0.3);
    p.restore();
}

// A melody: its name and the first bars on a stave.
void PaintStaffItem(QPainter& p, const QRectF& r, const DiscItem& item) {
    const uint32_t seed = SeedOf(item);
    // Adding the variant gives items with the same fragment but different variants different
    // palettes.
    const Palette& palette = PaletteFor(seed + static_cast<uint32_t>(item.variant));
    Backdrop(p, r, palette);
    const qreal w = r.width(), h = r.height();
    p.setPen(QColor(255, 255, 255, 36));
    // Large faint note glyph in the background, mostly off the right edge.
    p.setFont(PixelFont(h * 0.8));
    p.drawText(QRectF(r.left() + w * 0.45, r.top() - h * 0.1, w * 0.6, h), Qt::AlignCenter,
               QString(QChar(0x266B)));

    const auto [composer, piece] = SplitOnDash(Text(item.name));
    // With a composer, it is drawn above and the piece title moves down by 10% of the height to
    // make room.
    if (!composer.isEmpty()) {
        p.setPen(palette.accent);
        p.setFont(PixelFont(h * 0.075, true));
        p.drawText(QRectF(r.left() + w * 0.06, r.top() + h * 0.05, w * 0.88, h * 0.1),
                   Qt::AlignLeft | Qt::AlignVCenter, composer);
    }
    PaintFittedText(p,
                    QRectF(r.left() + w * 0.06, r.top() + h * (composer.isEmpty() ? 0.06 : 0.16),
                           w * 0.88, h * 0.22),
                    piece,
                    {h * 0.11, 7, true, true, Qt::AlignLeft | Qt::AlignVCenter, palette.ink, true});

    const Melody melody = ParseMelody(item.melody);
    // Line spacing is 4.5% of the height, and the bottom line sits at 72%.
    const qreal gap = h * 0.045;
    const qreal bottomLine = r.top() + h * 0.72;
    // The paper runs from seven spacings above the bottom line to three below it, covering the
    // four spacings of the stave plus room for ledger notes.
    const QRectF paper(r.left() + w * 0.04, bottomLine - gap * 7, w * 0.92, gap * 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 253, 240, 235));
    p.drawRoundedRect(paper, gap * 0.5, gap * 0.5);
    const QColor ink(0x21, 0x21, 0x21);
    p.setPen(QPen(ink, std::max<qreal>(0.7, gap * 0.08)));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(paper.left() + gap, bottomLine - k * gap),
                   QPointF(paper.right() - gap, bottomLine - k * gap));
    // The clef curls around the second line from the bottom, one spacing above the bottom line.
    PaintTrebleClef(p, QPointF(paper.left() + gap * 2.3, bottomLine - gap), gap, ink);

    // At most 14 notes are shown, spread evenly across the paper.
    const int shown = std::min<int>(14, static_cast<int>(melody.notes.size()));
    const qreal firstX = paper.left() + gap * 4.5;
    // Dividing by at least 1 keeps an empty melody from dividing by zero.
    const qreal step = (paper.right() - gap * 1.5 - firstX) / std::max(1, shown);
    for (int i = 0; i < shown; ++i) {
        const Note& note = melody.notes[static_cast<size_t>(i)];
        // Each note is centred in its slot.
        const qreal x = firstX + step * (i + 0.5);
        if (note.pitch < 0) {
            // A rest is a small block sitting on the middle line.
            p.fillRect(QRectF(x - gap * 0.5, bottomLine - gap * 2.5, gap, gap * 0.5), ink);
            continue;
        }
        const int pos = StavePosition(note.pitch);
        const qreal y = bottomLine - pos * gap / 2;
        p.setPen(QPen(ink, std::max<qreal>(0.7, gap * 0.08)));
        for (int ledger = pos - pos % 2; ledger <= -2 || ledger >= 10; ledger += pos < 0 ? 2 : -2)
            p.drawLine(QPointF(x - gap * 0.9, bottomLine - ledger * gap / 2),
                       QPointF(x + gap * 0.9, bottomLine - ledger * gap / 2));
        // Notes of eight sixteenths or more get a hollow head.
        const bool hollow = note.sixteenths >= 8;
        p.save();
        p.translate(x, y);
        // Heads are tilted by rotating the painter about the note's centre; save and restore undo
        // it for the stem.
        p.rotate(-20);
        p.setBrush(hollow ? Qt::transparent : ink);
        p.setPen(QPen(ink, std::max<qreal>(0.8, gap * 0.12)));
        p.drawEllipse(QPointF(0, 0), gap * 0.62, gap * 0.44);
        p.restore();
        // Notes below the middle line (pos 4) get a stem up on the right; the others get a stem
        // down on the left.
        const bool up = pos < 4;
        const qreal stemX = up ? x + gap * 0.55 : x - gap * 0.55;
        p.drawLine(QPointF(stemX, y), QPointF(stemX, up ? y - gap * 3.2 : y + gap * 3.2));
        // Notes of two sixteenths or shorter get a single flag from the stem's tip.
        if (note.sixteenths <= 2) {
            const qreal tip = up ? y - gap * 3.2 : y + gap * 3.2;
            p.drawLine(QPointF(stemX, tip),
                       QPointF(stemX + gap * 0.8, tip + (up ? gap * 1.2 : -gap * 1.2)));
        }
        if (IsBlackKey(note.pitch)) {
            p.setFont(PixelFont(gap * 1.6));
            p.drawText(QRectF(x - gap * 2.3, y - gap * 1.2, gap * 1.4, gap * 2.4), Qt::AlignCenter,
                       QString(QChar(0x266F)));
        }
    }

    int sixteenths = 0;
    for (const Note& n : melody.notes)
        sixteenths += n.sixteenths;
    // Total sixteenths times 15 over the tempo, rounded. For example, 64 sixteenths at tempo 120
    // gives 64 * 15 / 120 = 8 seconds. All notes count here, not only the 14 shown.
    const int seconds = static_cast<int>(std::lround(sixteenths * 15.0 / melody.tempo));
    p.setPen(palette.ink);
    p.setFont(PixelFont(std::max<qreal>(6, h * 0.05)));
    p.drawText(QRectF(r.left() + w * 0.06, r.bottom() - h * 0.12, w * 0.88, h * 0.09),
               Qt::AlignLeft | Qt::AlignVCenter,
               KindOf(item) + QStringLiteral(" · %1 сек.").arg(seconds));
}

// A phone for its manual: the model name and a few chapter titles beside the handset.
void PaintHandsetItem(QPainter& p, const QRectF& r, const DiscItem& item) {
    const uint32_t seed = SeedOf(item);
    const Palette& palette = PaletteFor(seed);
    // Light background tinted a quarter toward the palette's top colour.
    FillVertical(p, r, QColor(0xfa, 0xfa, 0xfa), Mix(QColor(0xcf, 0xd8, 0xdc), palette.top, 0.25));
    const qreal w = r.width(), h = r.height();
    // Thin stripe in the palette colour down the left edge.
    p.fillRect(QRectF(r.left(), r.top(), w * 0.02, h), palette.top);
    static constexpr std::array<HandsetStyle, 6> kStyles{
        HandsetStyle::Candybar, HandsetStyle::BigButtons, HandsetStyle::DualSim,
        HandsetStyle::Slider,   HandsetStyle::Flip,       HandsetStyle::Smartphone};
    // The style comes from the variant, not the seed, and covers all six styles.
    const HandsetStyle style = kStyles[static_cast<size_t>(item.variant) % kStyles.size()];
    const qreal bodyH = h * 0.86;
    // BigButtons handsets are drawn wider than the others.
    const qreal bodyW = bodyH * (style == HandsetStyle::BigButtons ? 0.5 : 0.45);
    // Phone is anchored 6% from the right edge.
    const QRectF body(r.right() - w * 0.06 - bodyW, r.top() + h * 0.07, bodyW, bodyH);
    // Shifting the seed gives a body colour other than the one BodyColor(seed) would pick for the
    // same item.
    const QRectF screen = PaintHandset(p, body, style, BodyColor(seed >> 3));
    PaintPhoneScreen(p, screen, Art::None, 0, seed);

    const auto [model, rest] = SplitOnDash(Text(item.name));
    // The title is the model part before the dash, or the whole name when there is none.
    const QString title = model.isEmpty() ? rest : model;
    const qreal left = r.left() + w * 0.07;
    // Text column runs from 7% in to 4% short of the phone.
    const qreal textW = body.left() - left - w * 0.04;
    const QColor dark(0x26, 0x32, 0x38);
    PaintFittedText(p, QRectF(left, r.top() + h * 0.08, textW, h * 0.26), title,
                    {h * 0.1, 8, true, false, Qt::AlignLeft | Qt::AlignVCenter, dark, false});
    PaintFittedText(
        p, QRectF(left, r.top() + h * 0.35, textW, h * 0.08), KindOf(item),
        {h * 0.05, 5, true, false, Qt::AlignLeft | Qt::AlignVCenter, Readable(palette.top), false});
    const QString chapters =
        QStringLiteral("1. Знакомство с телефоном\n2. Звонки\n3. Сообщения\n4. Мелодии и картинки\n"
                       "5. Настройки");
    PaintFittedText(p, QRectF(left, r.top() + h * 0.47, textW, h * 0.45), chapters,
                    {h * 0.045, 5, false, false, Qt::AlignLeft | Qt::AlignTop,
                     QColor(0x54, 0x6e, 0x7a), false});
}

// An article: a magazine page with a header band, title, illustration and text lines.
void PaintArticleItem(QPainter& p, const QRectF& r, const DiscItem& item) {
    const uint32_t seed = SeedOf(item);
    const Palette& palette = PaletteFor(seed);
    p.fillRect(r, QColor(0xec, 0xef, 0xf1));
    const qreal w = r.width(), h = r.height();
    // The page is inset on the left, top and right but runs to the bottom edge.
    const QRectF page = r.adjusted(w * 0.03, h * 0.03, -w * 0.03, 0);
    p.fillRect(page, Qt::white);
    const QRectF band(page.left(), page.top(), page.width(), h * 0.12);
    // Readable colours keep the white band labels legible.
    FillVertical(p, band, Readable(palette.top), Readable(palette.bottom));
    p.setPen(Qt::white);
    p.setFont(PixelFont(band.height() * 0.45, true));
    // Two labels share the band, one aligned left and one right.
    p.drawText(band.adjusted(w * 0.03, 0, -w * 0.03, 0), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("СТАТЬЯ"));
    p.setFont(PixelFont(band.height() * 0.35));
    p.drawText(band.adjusted(w * 0.03, 0, -w * 0.03, 0), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Мобильный диск"));
    PaintFittedText(
        p,
        QRectF(page.left() + w * 0.04, band.bottom() + h * 0.03, page.width() - w * 0.08, h * 0.26),
        Text(item.name),
        {h * 0.08, 7, true, true, Qt::AlignLeft | Qt::AlignVCenter, QColor(0x21, 0x21, 0x21),
         false});

    // Illustration box on the left, 46% down and 46% tall, so it reaches 92% of the height.
    const QRectF picture(page.left() + w * 0.04, r.top() + h * 0.46, w * 0.38, h * 0.46);
    FillVertical(p, picture, Readable(palette.top).lighter(150), Readable(palette.top));
    static const std::array<char32_t, 5> kGlyphs{U'\u260E', U'\u26A1', U'\u266B', U'\u2709',
                                                 U'\u270E'};
    p.setPen(QColor(255, 255, 255, 200));
    p.setFont(PixelFont(picture.height() * 0.5));
    // Glyph chosen by variant and drawn in the right part of the box, clear of the phone.
    p.drawText(picture.adjusted(picture.width() * 0.35, 0, 0, 0), Qt::AlignCenter,
               QString::fromUcs4(&kGlyphs[static_cast<size_t>(item.variant) % kGlyphs.size()], 1));
    const qreal bodyH = picture.height() * 0.85;
    // A candybar phone inside the illustration, 85% of its height tall.
    const QRectF body(picture.left() + picture.width() * 0.08,
                      picture.top() + picture.height() * 0.08, bodyH * 0.46, bodyH);
    const QRectF screen = PaintHandset(p, body, HandsetStyle::Candybar, BodyColor(seed));
    PaintPhoneScreen(p, screen, Art::None, 0, seed + 1);

    const qreal textLeft = picture.right() + w * 0.04;
    const qreal line = h * 0.045;
    // Seeded from the item, so the pattern of text lines belongs to the item.
    Rng rng(seed);
    // Lines start level with the picture and stop once half a line would pass 2% above the bottom.
    for (qreal y = picture.top(); y + line * 0.5 < r.bottom() - h * 0.02; y += line) {
        // Chance(0.15) picks a short line of 0.4 plus up to 0.3 of the width; otherwise a nearly
        // full one from 0.92.
        const qreal length = rng.Chance(0.15) ? 0.4 + rng.Unit() * 0.3 : 0.92 + rng.Unit() * 0.08;
        p.fillRect(QRectF(textLeft, y, (page.right() - w * 0.04 - textLeft) * length, line * 0.45),
                   QColor(0xb0, 0xbe, 0xc5));
    }
}

QImage Canvas(QSize size) {
    // RGB32 has no alpha, so every translucent fill blends over the white fill.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QImage Draw(const DiscItem& item, QSize size, bool enlarged) {
    QImage image = Canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    // Checks run in order, and anything that matches none of the earlier arts is drawn as an
    // article.
    if (IsPhoneScreen(item.art))
        PaintPhoneItem(p, r, item, enlarged);
    else if (IsDesktopWindow(item.art))
        PaintDesktopWindow(p, r, item.art, item.variant, Text(item.name), SeedOf(item));
    else if (item.art == Art::Staff)
        PaintStaffItem(p, r, item);
    else if (item.art == Art::Handset)
        PaintHandsetItem(p, r, item);
    else
        PaintArticleItem(p, r, item);
    // Ending the painter before returning makes sure all painting is finished on the image that is
    // returned.
    p.end();
    return image;
}

} // namespace

// Preview pictures use the compact phone layout.
QImage PreviewPicture(const DiscItem& item, QSize size) {
    return Draw(item, size, false);
}

// Enlarged pictures use the phone layout with two screens and a facts panel; other scenes draw as
// in the preview.
QImage EnlargedPicture(const DiscItem& item, QSize size) {
    return Draw(item, size, true);
}

} // namespace disc::sample
