// Program screens: lists, a calculator, a metro map, a book, a clock, chats and files.

#include "sample-disc/generator/ScreenScenes.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace disc::sample::scenes {

namespace {

// A phone program's frame: title bar, soft key labels; returns the area between them.
QRectF AppFrame(QPainter& p, const QRectF& r, const QString& title, const QColor& accent,
                const QString& leftKey = QStringLiteral("Выбор"),
                const QString& rightKey = QStringLiteral("Назад")) {
    // Both bars are 11% of the height but at least 5 pixels; a 200-pixel screen gets 22-pixel bars
    // and a 156-pixel content area.
    const qreal bar = std::max<qreal>(5, r.height() * 0.11);
    p.fillRect(r, Qt::white);
    // The title bar is a vertical gradient from a lightened to a darkened accent, so each screen's
    // colour shows in its frame.
    FillVertical(p, QRectF(r.left(), r.top(), r.width(), bar), accent.lighter(120),
                 accent.darker(120));
    p.setPen(Qt::white);
    p.setFont(PixelFont(bar * 0.6, true));
    // The title is inset by 30% of the bar height on both sides, centred vertically, in PixelFont
    // at 60% of the bar height.
    p.drawText(QRectF(r.left() + bar * 0.3, r.top(), r.width() - bar * 0.6, bar),
               Qt::AlignVCenter | Qt::AlignLeft, title);
    // The soft key bar sits at the bottom with a fixed gradient; the left key is aligned left and
    // the right key right, each inset by 30% of the bar height.
    const QRectF keys(r.left(), r.bottom() - bar, r.width(), bar);
    FillVertical(p, keys, QColor(0x45, 0x5a, 0x64), QColor(0x26, 0x32, 0x38));
    p.setFont(PixelFont(bar * 0.55, true));
    p.drawText(keys.adjusted(bar * 0.3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, leftKey);
    p.drawText(keys.adjusted(0, 0, -bar * 0.3, 0), Qt::AlignVCenter | Qt::AlignRight, rightKey);
    // The area between the two bars is what callers draw into.
    return QRectF(r.left(), r.top() + bar, r.width(), r.height() - 2 * bar);
}

// A list screen: its title, colour, soft keys and six rows; `selected` is highlighted.
struct ListPage {
    const char* title;
    QRgb accent;
    std::array<const char*, 6> rows;
    // Index of the highlighted row; a value outside 0 to 5 highlights none.
    int selected = 0;
    // Default soft key labels, the same as AppFrame's own defaults.
    const char* leftKey = "Выбор";
    const char* rightKey = "Назад";
};

// clang-format off
constexpr ListPage kLists[] = {
    {"Словарь", 0xff1e88e5, {"apple — яблоко", "book — книга", "cat — кошка", "dog — собака", "house — дом", "window — окно"}},
    {"Курсы", 0xff2e7d32, {"USD  28,45", "EUR  34,20", "GBP  50,10", "UAH  5,63", "CNY  3,54", "JPY  0,24"}, 1},
    {"Закладки", 0xffef6c00, {"Новости", "Погода", "Курсы валют", "Гороскоп", "Анекдоты", "Поиск"}, 2},
    {"Задачи", 0xff546e7a, {"Сообщения  120К", "Камера  340К", "Браузер  210К", "Java  450К", "Плеер  180К", "Свободно  2,1М"}},
    {"Почта", 0xff5e35b1, {"Входящие (3)", "Исходящие", "Отправленные", "Черновики", "Корзина", "Настройки"}, 1},
    {"Антивирус", 0xffc62828, {"Проверить память", "Проверить карту", "Обновить базы", "Карантин", "Журнал", "Настройки"}, 2},
};
// The contact list overrides both soft keys and highlights the second row.
constexpr ListPage kContacts{"Контакты", 0xff388e3c, {"Аня", "Макс", "Олег (2)", "Лена", "Дима", "Катя"}, 1, "Чат", "Меню"};
// File pages give only a left key, so their right key stays at the default.
constexpr ListPage kFilePages[] = {
    {"E:\\Java", 0xff303f9f, {"Images", "Sounds", "Java", "photo_001.jpg", "ring.mid", "game.jar"}, 2, "Функции"},
    {"backup.zip", 0xff303f9f, {"photo_001.jpg", "ring.mid", "game.jar", "notes.txt", "clip.3gp", "book.fb2"}, 3, "Функции"},
    {"Копия", 0xff00695c, {"Контакты: 214", "SMS: 86", "Календарь: 31", "Заметки: 12", "Закладки: 9", "Всего: 64%"}, 5, "Старт"},
};
// The alarm list is what AppClock shows for every variant other than 1.
constexpr ListPage kAlarms{"Будильник", 0xff0d47a1, {"07:30  Пн–Пт", "09:00  Сб, Вс", "13:15  Обед", "18:00  Спортзал", "22:45  Таблетки", "Новый сигнал"}, 0, "Вкл.", "Назад"};
// clang-format on

void PaintList(QPainter& p, const QRectF& r, const ListPage& page) {
    const QColor accent = QColor::fromRgba(page.accent);
    const QRectF area = AppFrame(p, r, QString::fromUtf8(page.title), accent,
                                 QString::fromUtf8(page.leftKey), QString::fromUtf8(page.rightKey));
    // Six rows share the content area equally, and the font is half a row tall.
    const qreal h = area.height() / static_cast<qreal>(page.rows.size());
    p.setFont(PixelFont(h * 0.5));
    for (size_t i = 0; i < page.rows.size(); ++i) {
        const QRectF row(area.left(), area.top() + h * static_cast<qreal>(i), area.width(), h);
        // Only the selected row gets a gradient band; the others stay on the frame's white.
        if (static_cast<int>(i) == page.selected)
            FillVertical(p, row, accent.lighter(170), accent.lighter(140));
        p.setPen(Qt::NoPen);
        // The square icon's colour is the accent passed to Mix with weights 0, 0.25 and 0.5 in
        // turn, repeating every three rows.
        p.setBrush(Mix(accent, QColor(0x90, 0x90, 0x90), 0.25 * static_cast<qreal>(i % 3)));
        // The icon sits 0.2 row heights in from the left and top and is 0.6 rows square; the text
        // starts one row height from the left.
        p.drawRoundedRect(QRectF(row.left() + h * 0.2, row.top() + h * 0.2, h * 0.6, h * 0.6),
                          h * 0.12, h * 0.12);
        p.setPen(QColor(0x21, 0x21, 0x21));
        p.drawText(row.adjusted(h, 0, -h * 0.2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromUtf8(page.rows[i]));
        // A thin separator runs along every row's bottom edge, the selected row's included.
        p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 0.6));
        p.drawLine(row.bottomLeft(), row.bottomRight());
    }
}

// The variant is converted to size_t and taken modulo the array's size, so any variant, negative
// ones included, selects some page.
template <size_t N> const ListPage& Pick(const ListPage (&pages)[N], int variant) {
    return pages[static_cast<size_t>(variant) % N];
}

} // namespace

// The random source is unused; the variant alone picks one of the six list pages.
void AppList(QPainter& p, const QRectF& r, Rng&, int variant) {
    PaintList(p, r, Pick(kLists, variant));
}

// Ignores both the random source and the variant, so it always draws the same screen.
void AppCalculator(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x26, 0x32, 0x38));
    // The display spans 88% of the width, inset 6%, and 20% of the height below a 5% margin.
    const QRectF display(r.left() + r.width() * 0.06, r.top() + r.height() * 0.05, r.width() * 0.88,
                         r.height() * 0.2);
    FillVertical(p, display, QColor(0xcf, 0xd8, 0xb0), QColor(0xa5, 0xb4, 0x80));
    p.setPen(QColor(0x21, 0x21, 0x21));
    p.setFont(PixelFont(display.height() * 0.3));
    // The expression and its result share the display's right edge, one at the top in the smaller
    // font and one at the bottom in the larger.
    p.drawText(display.adjusted(display.width() * 0.05, 0, -display.width() * 0.05, 0),
               Qt::AlignTop | Qt::AlignRight, QStringLiteral("sin(30)+√2"));
    p.setFont(PixelFont(display.height() * 0.45, true));
    p.drawText(display.adjusted(display.width() * 0.05, 0, -display.width() * 0.05, 0),
               Qt::AlignBottom | Qt::AlignRight, QStringLiteral("1,9142136"));
    // Key labels are listed row by row, four per row, matching the i % 4 and i / 4 placement
    // below.
    static const std::array<const char*, 20> kKeys{"sin", "cos", "tan", "√", "7", "8", "9",
                                                   "÷",   "4",   "5",   "6", "×", "1", "2",
                                                   "3",   "−",   "0",   ",", "=", "+"};
    // The key pad starts 5% of the screen height below the display and stops 8% above the screen's
    // bottom.
    const QRectF pad(display.left(), display.bottom() + r.height() * 0.05, display.width(),
                     r.bottom() - display.bottom() - r.height() * 0.08);
    // Labels are 38% as tall as one of the five key rows.
    p.setFont(PixelFont(pad.height() / 5 * 0.38, true));
    for (int i = 0; i < 20; ++i) {
        // Each cell shrinks by 1.5 pixels on every side so that neighbouring keys show a gap.
        const QRectF key = GridCell(pad, 4, 5, i % 4, i / 4).adjusted(1.5, 1.5, -1.5, -1.5);
        // Operator keys get their own gradient: the whole first row and the last column, that is
        // sin, cos, tan, √, ÷, ×, − and +.
        const bool op = i % 4 == 3 || i < 4;
        QLinearGradient g(key.topLeft(), key.bottomLeft());
        g.setColorAt(0, op ? QColor(0xff, 0xb7, 0x4d) : QColor(0x78, 0x90, 0x9c));
        g.setColorAt(1, op ? QColor(0xef, 0x6c, 0x00) : QColor(0x45, 0x5a, 0x64));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(key, key.height() * 0.2, key.height() * 0.2);
        p.setPen(Qt::white);
        p.drawText(key, Qt::AlignCenter, QString::fromUtf8(kKeys[static_cast<size_t>(i)]));
    }
}

void AppMap(QPainter& p, const QRectF& r, Rng&, int) {
    const QRectF area = AppFrame(p, r, QStringLiteral("Метро"), QColor(0xc6, 0x28, 0x28),
                                 QStringLiteral("Маршрут"));
    const QPointF c = area.center();
    // The map size s is 45% of the area's smaller side; line ends are given in units of s from the
    // centre.
    const qreal s = std::min(area.width(), area.height()) * 0.45;
    // The line width is 5% of s but never under 1.2 pixels; the ring and the stations take their
    // sizes from it.
    const qreal width = std::max<qreal>(1.2, s * 0.05);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x79, 0x55, 0x48), width));
    // The ring line has a radius of 0.45·s around the centre.
    p.drawEllipse(c, s * 0.45, s * 0.45);
    struct MetroLine {
        QColor color;
        QPointF from, to;
    };
    const std::array<MetroLine, 5> lines{{{QColor(0xe5, 0x39, 0x35), {-0.9, -0.9}, {0.9, 0.9}},
                                          {QColor(0x43, 0xa0, 0x47), {-0.2, -1.0}, {0.2, 1.0}},
                                          {QColor(0x1e, 0x88, 0xe5), {-1.0, 0.1}, {1.0, -0.2}},
                                          {QColor(0xfb, 0x8c, 0x00), {0.8, -0.95}, {-0.6, 0.95}},
                                          {QColor(0x8e, 0x24, 0xaa), {-1.0, 0.7}, {0.9, 0.5}}}};
    for (const auto& line : lines) {
        p.setPen(QPen(line.color, width, Qt::SolidLine, Qt::RoundCap));
        const QPointF a = c + line.from * s, b = c + line.to * s;
        p.drawLine(a, b);
        p.setPen(QPen(line.color, width * 0.7));
        p.setBrush(Qt::white);
        // Seven stations sit at k/6 along each line, both ends included, drawn as white circles
        // outlined in the line's colour.
        for (int k = 0; k <= 6; ++k)
            p.drawEllipse(a + (b - a) * (k / 6.0), width * 0.9, width * 0.9);
        p.setBrush(Qt::NoBrush);
    }
}

void AppReader(QPainter& p, const QRectF& r, Rng& rng, int) {
    const QRectF area =
        AppFrame(p, r, QStringLiteral("Глава 1"), QColor(0x6d, 0x4c, 0x41), QStringLiteral("Меню"));
    p.fillRect(area, QColor(0xfb, 0xf3, 0xe0));
    // The page is divided into twelve line slots; eleven of them hold text bars, each 38% of a
    // slot tall.
    const qreal line = area.height() / 12;
    for (int k = 0; k < 11; ++k) {
        const qreal indent = (k == 0 || k == 6) ? area.width() * 0.12 : area.width() * 0.05;
        const qreal end = (k == 5 || k == 10) ? 0.5 + rng.Unit() * 0.2 : 0.9 + rng.Unit() * 0.05;
        p.fillRect(QRectF(area.left() + indent, area.top() + line * (k + 0.6),
                          area.width() * end - indent, line * 0.38),
                   QColor(0x5d, 0x40, 0x37, 170));
    }
    // A short bar at the right edge, starting 10% down and a quarter of the area tall, stands for
    // a scroll position.
    p.fillRect(QRectF(area.right() - area.width() * 0.025, area.top() + area.height() * 0.1,
                      area.width() * 0.015, area.height() * 0.25),
               QColor(0x8d, 0x6e, 0x63));
}

void AppClock(QPainter& p, const QRectF& r, Rng&, int variant) {
    // Only variant 1 draws the month calendar; every other variant falls through to the alarm
    // list.
    if (variant == 1) {
        const QRectF area = AppFrame(p, r, QStringLiteral("Март 2006"), QColor(0x00, 0x89, 0x7b),
                                     QStringLiteral("Задачи"));
        const QStringList days{QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                               QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                               QStringLiteral("Вс")};
        // The area is a 7-by-7 grid: row 0 holds the day names and columns 5 and 6 take a separate
        // colour, in the header and for the dates.
        p.setFont(PixelFont(area.height() / 7 * 0.42, true));
        for (int d = 0; d < 7; ++d) {
            p.setPen(d >= 5 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x42, 0x42, 0x42));
            p.drawText(GridCell(area, 7, 7, d, 0), Qt::AlignCenter, days.at(d));
        }
        p.setFont(PixelFont(area.height() / 7 * 0.42));
        for (int day = 1; day <= 31; ++day) {
            const int slot = day + 1; // the 1st is a Wednesday
            // Day 1 goes to slot 2, column 2 of row 1; day 31 goes to slot 32, column 4 of row 5,
            // so the month stays inside the grid.
            const QRectF cell = GridCell(area, 7, 7, slot % 7, 1 + slot / 7);
            // Day 14, slot 15 in column 1 of row 3, is marked with a filled circle and white text.
            if (day == 14) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0x00, 0x89, 0x7b));
                p.drawEllipse(cell.center(), cell.height() * 0.45, cell.height() * 0.45);
            }
            p.setPen(day == 14       ? Qt::white
                     : slot % 7 >= 5 ? QColor(0xd3, 0x2f, 0x2f)
                                     : QColor(0x21, 0x21, 0x21));
            p.drawText(cell, Qt::AlignCenter, QString::number(day));
        }
        return;
    }
    PaintList(p, r, kAlarms);
}

void AppChat(QPainter& p, const QRectF& r, Rng&, int variant) {
    // Variant 0 shows the contact list; variant 1 an SMS thread and any other a chat, both with
    // the same four messages.
    if (variant == 0)
        return PaintList(p, r, kContacts);
    const QColor accent = variant == 1 ? QColor(0x1e, 0x88, 0xe5) : QColor(0x00, 0x83, 0x8f);
    const QRectF area =
        AppFrame(p, r, variant == 1 ? QStringLiteral("SMS: Мама") : QStringLiteral("Чат"), accent,
                 QStringLiteral("Ответ"));
    p.fillRect(area, QColor(0xec, 0xef, 0xf1));
    const std::array<const char*, 4> messages{"Привет! Ты где?", "В метро, буду через 10 минут",
                                              "Купи хлеба по дороге", "Хорошо :)"};
    // With h = area / 4.4, the bubbles start at 0.2·h and step by 1.05·h, each 0.9·h tall, so the
    // last ends at 4.25·h inside the area.
    const qreal h = area.height() / 4.4;
    p.setFont(PixelFont(h * 0.3));
    for (int i = 0; i < 4; ++i) {
        const bool mine = i % 2 == 1;
        // Odd messages are the user's: they start at 25% of the width and, being 71% wide, end at
        // 96%, while the others start at 4%.
        const QRectF bubble(mine ? area.left() + area.width() * 0.25
                                 : area.left() + area.width() * 0.04,
                            area.top() + h * (0.2 + i * 1.05), area.width() * 0.71, h * 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(mine ? accent.lighter(160) : Qt::white);
        p.drawRoundedRect(bubble, h * 0.2, h * 0.2);
        p.setPen(QColor(0x21, 0x21, 0x21));
        // Text is word-wrapped inside the bubble, inset by 0.15·h at the sides and 0.05·h at top
        // and bottom.
        p.drawText(bubble.adjusted(h * 0.15, h * 0.05, -h * 0.15, -h * 0.05),
                   Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromUtf8(messages[static_cast<size_t>(i)]));
    }
}

// As in AppList, only the variant matters here: it picks one of the three file pages.
void AppFiles(QPainter& p, const QRectF& r, Rng&, int variant) {
    PaintList(p, r, Pick(kFilePages, variant));
}

} // namespace disc::sample::scenes
