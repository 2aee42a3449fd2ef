/*
 * Paints mock desktop application windows with Qt for the sample disc's pictures.
 * PaintDesktopWindow draws the frame shared by every program: a blue backdrop, a drop shadow, the
 * window face, title bar, menu line, toolbar and status bar. It then looks up the window's Art in
 * kContents and hands the remaining area to that program's content painter. Every painter draws
 * its random choices from the one Rng created from the seed, in painting order. Adding or moving a
 * draw therefore changes what every later painter gets for the same seed. Sizes scale with the
 * smaller image side, so one layout serves any image size.
 */
#include "sample-disc/generator/DesktopWindows.h"

#include "sample-disc/generator/Melody.h"
#include "sample-disc/generator/Painting.h"
#include "sample-disc/generator/PhoneScenes.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace disc::sample {

namespace {

// Window face colour, used for the window body and the status bar fill.
const QColor kFace(0xec, 0xe9, 0xd8);
const QColor kText(0x10, 0x10, 0x10);

// A small landscape: sky, sun and hills, for thumbnails and video frames.
void Landscape(QPainter& p, const QRectF& r, Rng& rng) {
    // The clip keeps the sun and the hills, which are centred on the bottom edge and extend beyond
    // r, inside the rectangle. save and restore stop the clip and brush from leaking to the
    // caller.
    p.save();
    p.setClipRect(r, Qt::IntersectClip);
    // mood picks one of four skies and also darkens the hills further as it grows. darker(100)
    // leaves a colour unchanged, while mood 3 gives darker(145) and darker(155).
    const int mood = rng.Range(0, 3);
    static const std::array<std::pair<QColor, QColor>, 4> kSkies{
        {{QColor(0x4f, 0xc3, 0xf7), QColor(0xe1, 0xf5, 0xfe)},
         {QColor(0xff, 0x70, 0x43), QColor(0xff, 0xe0, 0x82)},
         {QColor(0x5c, 0x6b, 0xc0), QColor(0xf8, 0xbb, 0xd0)},
         {QColor(0x26, 0xa6, 0x9a), QColor(0xe0, 0xf2, 0xf1)}}};
    FillVertical(p, r, kSkies[static_cast<size_t>(mood)].first,
                 kSkies[static_cast<size_t>(mood)].second);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xf1, 0x76));
    // The sun's height is fixed at 30% of r; only its horizontal place comes from rng.
    p.drawEllipse(
        QPointF(r.left() + r.width() * (0.2 + rng.Unit() * 0.6), r.top() + r.height() * 0.3),
        r.width() * 0.08, r.width() * 0.08);
    p.setBrush(QColor(0x38, 0x8e, 0x3c).darker(100 + mood * 15));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.25, r.bottom()), r.width() * 0.5,
                  r.height() * 0.4);
    p.setBrush(QColor(0x2e, 0x7d, 0x32).darker(110 + mood * 15));
    p.drawEllipse(QPointF(r.left() + r.width() * 0.85, r.bottom()), r.width() * 0.45,
                  r.height() * 0.3);
    p.restore();
}

void Sunken(QPainter& p, const QRectF& r, const QColor& fill) {
    // Grey top and left edges with white bottom and right edges make the rectangle look pressed
    // into the face.
    p.fillRect(r, fill);
    p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void ProgressBar(QPainter& p, const QRectF& r, qreal done) {
    if (r.height() < 3 || r.width() < 6)
        return; // too small a window to show one
    Sunken(p, r, Qt::white);
    const qreal block = r.height() * 0.7;
    // Only whole blocks that end before the done share of the inner width are drawn. For example,
    // width 104, height 10 and done 0.5 give 7-pixel blocks every 8.75 pixels up to left + 52.
    // Blocks start at offsets 2, 10.75, 19.5, 28.25 and 37, five in all, because the next one
    // would end at 52.75.
    for (qreal x = r.left() + 2; x + block < r.left() + 2 + (r.width() - 4) * done;
         x += block * 1.25)
        p.fillRect(QRectF(x, r.top() + 2, block, r.height() - 4), QColor(0x31, 0xb6, 0x3a));
}

void Button(QPainter& p, const QRectF& r, const QString& label, qreal font) {
    // A vertical gradient from white at the top to beige at the bottom, under a dark blue rounded
    // outline.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(0xd6, 0xd0, 0xc0));
    p.setPen(QPen(QColor(0x00, 0x3c, 0x74), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 3, 3);
    p.setPen(kText);
    p.setFont(PixelFont(font));
    p.drawText(r, Qt::AlignCenter, label);
}

void MusicContent(QPainter& p, const QRectF& c, Rng& rng, int variant, qreal font) {
    // Variants 2 and 4 show a waveform editor. Every other variant shows a track list beside a
    // piano roll.
    if (variant == 2 || variant == 4) {
        // A waveform with a selected stretch.
        p.fillRect(c, Qt::black);
        // The selection is the middle 30% of the width, from 35% to 65%.
        const QRectF sel(c.left() + c.width() * 0.35, c.top(), c.width() * 0.3, c.height());
        p.fillRect(sel, QColor(0x1a, 0x23, 0x7e));
        const qreal mid = c.center().y();
        p.setPen(QPen(QColor(0x76, 0xff, 0x03), 1));
        for (qreal x = c.left(); x < c.right(); x += 1.5) {
            const qreal t = (x - c.left()) / c.width();
            // Each line's half height is at most 42% of the area. An envelope of |sin(9t)|, raised
            // to between 0.3 and 1, gives the peaks, and a random factor between 0.55 and 1
            // roughens them.
            const qreal amp = c.height() * 0.42 * (0.3 + 0.7 * std::abs(std::sin(t * 9.0))) *
                              (0.55 + 0.45 * rng.Unit());
            p.drawLine(QPointF(x, mid - amp), QPointF(x, mid + amp));
        }
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.drawLine(QPointF(c.left(), mid), QPointF(c.right(), mid));
        return;
    }
    const QRectF tracks(c.left(), c.top(), c.width() * 0.24, c.height());
    Sunken(p, tracks, Qt::white);
    const std::array<const char*, 5> names{"Мелодия", "Бас", "Ударные", "Аккорды", "Струнные"};
    p.setFont(PixelFont(font));
    for (size_t i = 0; i < names.size(); ++i) {
        // Rows are two font heights tall, and the first track is drawn highlighted as the selected
        // one.
        const QRectF row(tracks.left() + 2, tracks.top() + 2 + static_cast<qreal>(i) * font * 2,
                         tracks.width() - 4, font * 2);
        if (i == 0)
            p.fillRect(row, QColor(0x31, 0x6a, 0xc5));
        p.setPen(i == 0 ? Qt::white : kText);
        p.drawText(row.adjusted(3, 0, 0, 0), Qt::AlignVCenter, QString::fromUtf8(names[i]));
    }
    // The roll takes the width right of the track list, less a 4-pixel gap. Its first 8% is the
    // keyboard.
    const QRectF roll(tracks.right() + 4, c.top(), c.right() - tracks.right() - 4, c.height());
    const qreal keyW = roll.width() * 0.08;
    const int keys = 24;
    const qreal keyH = roll.height() / keys;
    p.fillRect(roll, QColor(0x2b, 0x2b, 0x30));
    for (int k = 0; k < keys; ++k) {
        const bool black = IsBlackKey(k);
        // Key 0 is at the bottom, so pitch grows upwards.
        const QRectF key(roll.left(), roll.bottom() - (k + 1) * keyH, keyW, keyH);
        p.fillRect(key, black ? QColor(0x20, 0x20, 0x20) : QColor(0xf5, 0xf5, 0xf5));
        p.fillRect(QRectF(key.right(), key.top(), roll.width() - keyW, keyH),
                   black ? QColor(0x26, 0x26, 0x2b) : QColor(0x33, 0x33, 0x3a));
    }
    p.setPen(QPen(QColor(0x55, 0x55, 0x60), 1));
    // 17 lines divide the space after the keyboard into 16 beats.
    for (int beat = 0; beat <= 16; ++beat) {
        const qreal x = roll.left() + keyW + (roll.width() - keyW) * beat / 16;
        p.drawLine(QPointF(x, roll.top()), QPointF(x, roll.bottom()));
    }
    int pitch = 12;
    for (qreal t = 0; t < 15;) {
        const qreal length = rng.Range(1, 3) * 0.5;
        // The pitch takes a random walk from key 12 in steps taken from Range(-3, 3), clamped to
        // keys 2 through 22 so that no note lands on the outermost keys.
        pitch = std::clamp(pitch + rng.Range(-3, 3), 2, keys - 2);
        // Notes are laid end to end in half-beat multiples from beat 0, while their start is below
        // beat 15. Each note is one pixel narrower and shorter than its slot so that neighbouring
        // notes stay apart.
        const QRectF note(roll.left() + keyW + (roll.width() - keyW) * t / 16,
                          roll.bottom() - (pitch + 1) * keyH,
                          (roll.width() - keyW) * length / 16 - 1, keyH - 1);
        p.fillRect(note, variant == 3 ? QColor(0xff, 0xa7, 0x26) : QColor(0x4f, 0xc3, 0xf7));
        t += length;
    }
}

void PictureContent(QPainter& p, const QRectF& c, Rng& rng, int variant, qreal) {
    // Variant 4 shows a scatter of five prints. Every other variant shows a thumbnail grid beside
    // a phone.
    if (variant == 4) {
        p.fillRect(c, QColor(0x60, 0x60, 0x66));
        for (int i = 0; i < 5; ++i) {
            // Each print gets its own save and restore so that its translate and rotate do not
            // build up on the next one.
            p.save();
            // The prints sit at 20%, 35% and so on up to 80% across, alternating between 35% and
            // 60% down. Each one is turned by -12 + Range(0, 24) degrees.
            const QPointF at(c.left() + c.width() * (0.2 + 0.15 * i),
                             c.top() + c.height() * (0.35 + 0.25 * (i % 2)));
            p.translate(at);
            p.rotate(-12 + rng.Range(0, 24));
            const QRectF photo(-c.width() * 0.14, -c.height() * 0.22, c.width() * 0.28,
                               c.height() * 0.4);
            p.fillRect(photo, Qt::white);
            // The picture is inset by 6% of the print's width on three sides and 18% of its height
            // at the bottom, which leaves a wider lower border.
            Landscape(p,
                      photo.adjusted(photo.width() * 0.06, photo.width() * 0.06,
                                     -photo.width() * 0.06, -photo.height() * 0.18),
                      rng);
            p.restore();
        }
        return;
    }
    const QRectF thumbs(c.left(), c.top(), c.width() * 0.55, c.height());
    Sunken(p, thumbs, Qt::white);
    const int cols = 3, rows = 3;
    for (int i = 0; i < cols * rows; ++i) {
        const QRectF t = GridCell(thumbs.adjusted(3, 3, -3, -3), cols, rows, i % cols, i / cols)
                             .adjusted(3, 3, -3, -3);
        // Cell 4 is the centre of the 3 by 3 grid. Its highlight is painted first and is slightly
        // larger, so the thumbnail drawn over it leaves a blue rim showing.
        if (i == 4)
            p.fillRect(t.adjusted(-2, -2, 2, 2), QColor(0x31, 0x6a, 0xc5));
        Landscape(p, t, rng);
    }
    const QRectF side(thumbs.right() + 6, c.top(), c.right() - thumbs.right() - 6, c.height());
    const qreal phoneH = side.height() * 0.95;
    // The handset is 0.46 times as wide as it is tall and is centred in the space beside the grid.
    // PaintHandset returns its screen rectangle, which then receives a landscape.
    const QRectF body(side.center().x() - phoneH * 0.23, side.top() + side.height() * 0.02,
                      phoneH * 0.46, phoneH);
    const QRectF screen = PaintHandset(p, body, HandsetStyle::Candybar, QColor(0x90, 0xa4, 0xae));
    Landscape(p, screen, rng);
}

void VideoContent(QPainter& p, const QRectF& c, Rng& rng, int, qreal font) {
    // The top 66% of the area is the playing frame. Below it come a film strip of 18%, then the
    // progress bar with its time in what remains.
    const QRectF frame(c.left(), c.top(), c.width(), c.height() * 0.66);
    Landscape(p, frame, rng);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    const QPointF play = frame.center();
    const qreal s = frame.height() * 0.12;
    // A translucent play triangle, pointing right, centred on the frame.
    p.drawPolygon(QPolygonF{{play.x() - s * 0.6, play.y() - s},
                            {play.x() + s, play.y()},
                            {play.x() - s * 0.6, play.y() + s}});
    const QRectF strip(c.left(), frame.bottom() + 4, c.width(), c.height() * 0.18);
    p.fillRect(strip, QColor(0x21, 0x21, 0x21));
    const int frames = 7;
    for (int i = 0; i < frames; ++i) {
        const QRectF f = GridCell(strip, frames, 1, i, 0)
                             .adjusted(3, strip.height() * 0.18, -3, -strip.height() * 0.18);
        Landscape(p, f, rng);
    }
    // A lighter stripe along the top of the strip.
    p.fillRect(QRectF(strip.left(), strip.top() + 1, strip.width(), strip.height() * 0.1),
               QColor(0x42, 0x42, 0x42));
    const QRectF bar(c.left(), strip.bottom() + 4, c.width() * 0.7,
                     c.bottom() - strip.bottom() - 6);
    // The share 0.42 matches the label's 42 seconds out of 100.
    ProgressBar(p, bar, 0.42);
    p.setPen(kText);
    p.setFont(PixelFont(font));
    p.drawText(QRectF(bar.right() + 4, bar.top(), c.right() - bar.right() - 4, bar.height()),
               Qt::AlignCenter, QStringLiteral("00:42 / 01:40"));
}

void SyncContent(QPainter& p, const QRectF& c, Rng&, int variant, qreal font) {
    // The top half shows a phone and a monitor joined by an arrow. Below it come a checklist and a
    // progress bar.
    const QRectF top(c.left(), c.top(), c.width(), c.height() * 0.5);
    FillVertical(p, top, Qt::white, QColor(0xe3, 0xf2, 0xfd));
    const qreal ph = top.height() * 0.85;
    const QRectF phone(top.left() + top.width() * 0.12, top.top() + top.height() * 0.07, ph * 0.46,
                       ph);
    const QRectF screen = PaintHandset(p, phone, HandsetStyle::Candybar, QColor(0x37, 0x47, 0x4f));
    PaintPhoneScreen(p, screen, Art::None, 0, 7);
    const QRectF monitor(top.right() - top.width() * 0.38, top.top() + top.height() * 0.12,
                         top.width() * 0.26, top.height() * 0.55);
    PaintBevel(p, monitor, QColor(0x42, 0x42, 0x42));
    FillVertical(p, monitor.adjusted(4, 4, -4, -4), QColor(0x3a, 0x6e, 0xa5),
                 QColor(0x10, 0x30, 0x60));
    p.fillRect(QRectF(monitor.center().x() - monitor.width() * 0.25, monitor.bottom(),
                      monitor.width() * 0.5, top.height() * 0.1),
               QColor(0x61, 0x61, 0x61));
    p.setPen(QColor(0x43, 0xa0, 0x47));
    p.setFont(PixelFont(top.height() * 0.4, true));
    p.drawText(QRectF(phone.right(), top.top(), monitor.left() - phone.right(), top.height()),
               Qt::AlignCenter, QStringLiteral("⇄"));

    const QRectF list(c.left(), top.bottom() + 6, c.width(), c.height() * 0.32);
    Sunken(p, list, Qt::white);
    static const std::array<std::array<const char*, 4>, 4> kRows{{
        {"Контакты: 152", "Календарь: 38", "SMS: 96", "Мелодии: 12"},
        {"Иванов Пётр  +7 901 555-12-34", "Мама  +7 903 555-00-11", "Работа  +7 495 555-77-88",
         "Сервис  0500"},
        {"Модем: подключён", "Скорость: 115200", "Точка доступа: internet", "Передано: 1,2 МБ"},
        {"ring_mozart.mid", "wallpaper_01.jpg", "game_chess.jar", "photo_014.jpg"},
    }};
    // The variant picks one of the four row sets modulo 4, so variant 5 shows the second set.
    const auto& rows = kRows[static_cast<size_t>(variant) % kRows.size()];
    p.setFont(PixelFont(font));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRectF row(list.left() + 4,
                         list.top() + 2 + static_cast<qreal>(i) * list.height() / 4,
                         list.width() - 8, list.height() / 4);
        p.setPen(kText);
        p.drawText(row, Qt::AlignVCenter, QStringLiteral("☑  ") + QString::fromUtf8(rows[i]));
    }
    ProgressBar(p, QRectF(c.left(), list.bottom() + 6, c.width(), c.bottom() - list.bottom() - 8),
                0.64);
}

void DriverContent(QPainter& p, const QRectF& c, Rng&, int variant, qreal font) {
    // The left 30% is a gradient banner with a symbol chosen by the variant. The wizard's text,
    // progress and buttons fill the rest.
    const QRectF banner(c.left(), c.top(), c.width() * 0.3, c.height());
    FillVertical(p, banner, QColor(0x1e, 0x3c, 0x8c), QColor(0x4f, 0x8f, 0xe0));
    // A cable's plug, or the radio link's sign.
    p.setPen(QColor(255, 255, 255, 210));
    p.setFont(PixelFont(banner.width() * 0.5, true));
    p.drawText(QRectF(banner.left(), banner.top(), banner.width(), banner.height() * 0.6),
               Qt::AlignCenter, variant == 1 ? QStringLiteral("✱") : QStringLiteral("⚡"));
    const QRectF body(banner.right() + c.width() * 0.04, c.top() + c.height() * 0.05,
                      c.width() * 0.62, c.height() * 0.9);
    p.setPen(kText);
    p.setFont(PixelFont(font * 1.3, true));
    p.drawText(QRectF(body.left(), body.top(), body.width(), font * 3),
               Qt::AlignLeft | Qt::TextWordWrap, QStringLiteral("Мастер установки драйвера"));
    p.setFont(PixelFont(font));
    p.drawText(
        QRectF(body.left(), body.top() + font * 4, body.width(), font * 7),
        Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral(
            "Подключите кабель к компьютеру и телефону. Мастер найдёт устройство и установит "
            "драйвер."));
    p.drawText(QRectF(body.left(), body.top() + body.height() * 0.55, body.width(), font * 1.6),
               Qt::AlignLeft, QStringLiteral("Копирование файлов..."));
    ProgressBar(p,
                QRectF(body.left(), body.top() + body.height() * 0.55 + font * 1.8, body.width(),
                       font * 1.6),
                0.7);
    const qreal bw = body.width() * 0.3, bh = font * 2.2;
    const qreal by = body.bottom() - bh;
    // The three buttons are each 30% of the body wide and are right-aligned with gaps of 0.1 of a
    // button width: they start at 3.2, 2.1 and 1 widths from the right edge.
    Button(p, QRectF(body.right() - bw * 3.2, by, bw, bh), QStringLiteral("< Назад"), font);
    Button(p, QRectF(body.right() - bw * 2.1, by, bw, bh), QStringLiteral("Далее >"), font);
    Button(p, QRectF(body.right() - bw, by, bw, bh), QStringLiteral("Отмена"), font);
}

// What each program's window shows below its toolbar.
using ContentPainter = void (*)(QPainter&, const QRectF&, Rng&, int variant, qreal font);
// Pairs an Art value with the function that paints that program's window content.
struct WindowContent {
    Art art;
    ContentPainter paint;
};
// Searched linearly by art. Any art not listed here gets an empty sunken area instead.
constexpr WindowContent kContents[] = {{Art::WinMusic, MusicContent},
                                       {Art::WinPicture, PictureContent},
                                       {Art::WinVideo, VideoContent},
                                       {Art::WinSync, SyncContent},
                                       {Art::WinDriver, DriverContent}};

} // namespace

void PaintDesktopWindow(QPainter& p, const QRectF& image, Art art, int variant,
                        const QString& title, uint32_t seed) {
    // save and restore around the whole window leave the caller's painter state, antialiasing
    // included, unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    Rng rng(seed);
    FillVertical(p, image, QColor(0x3a, 0x6e, 0xa5), QColor(0x0b, 0x2a, 0x52));
    // u is the smaller image side. Margins are 4% of u, and the font is 3.4% of u but never below
    // 4. For example, 640 by 480 gives u = 480, margins of 19.2 and a font of 16.32.
    const qreal u = std::min(image.width(), image.height());
    const QRectF window = image.adjusted(u * 0.04, u * 0.04, -u * 0.04, -u * 0.04);
    const qreal font = std::max<qreal>(4, u * 0.034);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawRoundedRect(window.translated(u * 0.012, u * 0.016), 6, 6);
    p.setBrush(kFace);
    p.drawRoundedRect(window, 6, 6);

    const QRectF titleBar(window.left(), window.top(), window.width(), font * 2.2);
    QLinearGradient bar(titleBar.topLeft(), titleBar.bottomLeft());
    bar.setColorAt(0, QColor(0x3d, 0x95, 0xff));
    bar.setColorAt(1, QColor(0x00, 0x3c, 0xb4));
    p.setBrush(bar);
    // The title bar is drawn rounded, then its lower half is filled square over it, so that only
    // the top corners stay rounded.
    p.drawRoundedRect(titleBar, 6, 6); // rounded above, square where it meets the menu
    p.fillRect(titleBar.adjusted(0, titleBar.height() / 2, 0, 0), bar);
    p.setPen(Qt::white);
    p.setFont(PixelFont(font * 1.05, true));
    const qreal buttons = titleBar.height() * 0.72;
    // The text stops before the three caption buttons plus a gap, and it is elided with an
    // ellipsis rather than running under them.
    const QRectF titleText = titleBar.adjusted(font * 0.8, 0, -(buttons * 3.4 + font), 0);
    p.drawText(titleText, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetricsF(p.font()).elidedText(title, Qt::ElideRight, titleText.width()));
    p.setFont(PixelFont(buttons * 0.7, true));
    for (int k = 0; k < 3; ++k) {
        // Buttons are spaced 1.1 button widths apart from the right end. The third one, k equal to
        // 2, is red and carries the cross.
        const QRectF b(titleBar.right() - (3 - k) * buttons * 1.1 - font * 0.3,
                       titleBar.center().y() - buttons / 2, buttons, buttons);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(k == 2 ? QColor(0xe0, 0x4b, 0x2b) : QColor(0x2a, 0x6a, 0xf0));
        p.drawRoundedRect(b, 2, 2);
        p.drawText(b, Qt::AlignCenter, QString(QChar(u"_□×"[k])));
    }

    const QRectF inner = window.adjusted(4, titleBar.height(), -4, -4);
    p.setPen(kText);
    p.setFont(PixelFont(font));
    p.drawText(QRectF(inner.left() + font * 0.5, inner.top(), inner.width(), font * 1.8),
               Qt::AlignVCenter, QStringLiteral("Файл   Правка   Вид   Сервис   Справка"));
    const QRectF tools(inner.left(), inner.top() + font * 1.9, inner.width(), font * 2.4);
    p.setPen(QPen(QColor(0xc0, 0xbc, 0xa8), 1));
    p.drawLine(tools.topLeft(), tools.topRight());
    static const std::array<QColor, 6> kIcons{QColor(0xff, 0xc1, 0x07), QColor(0x42, 0xa5, 0xf5),
                                              QColor(0x66, 0xbb, 0x6a), QColor(0xef, 0x53, 0x50),
                                              QColor(0xab, 0x47, 0xbc), QColor(0x26, 0xc6, 0xda)};
    for (int k = 0; k < 8; ++k) {
        // Eight tool icons two font widths apart, with one extra font width of gap after the
        // third. Their colours cycle through six, shifted by the variant.
        const QRectF icon(tools.left() + font * 0.5 + k * font * 2.3 + (k >= 3 ? font : 0),
                          tools.top() + font * 0.4, font * 1.6, font * 1.6);
        PaintBevel(p, icon, kIcons[static_cast<size_t>((k + variant) % 6)]);
    }
    const QRectF status(inner.left(), inner.bottom() - font * 1.8, inner.width(), font * 1.8);
    Sunken(p, status.adjusted(0, 2, 0, 0), kFace);
    p.setPen(kText);
    p.drawText(status.adjusted(font * 0.5, 2, 0, 0), Qt::AlignVCenter, QStringLiteral("Готово"));
    // The content area is everything between the toolbar and the status bar, inset by 4 pixels.
    const QRectF area(inner.left() + 4, tools.bottom() + 4, inner.width() - 8,
                      status.top() - tools.bottom() - 8);

    const auto content = std::find_if(std::begin(kContents), std::end(kContents),
                                      [art](const WindowContent& c) { return c.art == art; });
    if (content != std::end(kContents))
        content->paint(p, area, rng, variant, font);
    else
        Sunken(p, area, Qt::white);
    p.restore();
}

} // namespace disc::sample
