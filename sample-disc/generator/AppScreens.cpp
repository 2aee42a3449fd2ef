// Program screens: lists, a calculator, a metro map, a book, a clock, chats and files.

#include "ScreenScenes.h"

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
    const qreal bar = std::max<qreal>(5, r.height() * 0.11);
    p.fillRect(r, Qt::white);
    FillVertical(p, QRectF(r.left(), r.top(), r.width(), bar), accent.lighter(120),
                 accent.darker(120));
    p.setPen(Qt::white);
    p.setFont(PixelFont(bar * 0.6, true));
    p.drawText(QRectF(r.left() + bar * 0.3, r.top(), r.width() - bar * 0.6, bar),
               Qt::AlignVCenter | Qt::AlignLeft, title);
    const QRectF keys(r.left(), r.bottom() - bar, r.width(), bar);
    FillVertical(p, keys, QColor(0x45, 0x5a, 0x64), QColor(0x26, 0x32, 0x38));
    p.setFont(PixelFont(bar * 0.55, true));
    p.drawText(keys.adjusted(bar * 0.3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, leftKey);
    p.drawText(keys.adjusted(0, 0, -bar * 0.3, 0), Qt::AlignVCenter | Qt::AlignRight, rightKey);
    return QRectF(r.left(), r.top() + bar, r.width(), r.height() - 2 * bar);
}

void ListRows(QPainter& p, const QRectF& area, std::span<const QString> rows, const QColor& accent,
              int selected) {
    const qreal h = area.height() / static_cast<qreal>(rows.size());
    p.setFont(PixelFont(h * 0.5));
    for (size_t i = 0; i < rows.size(); ++i) {
        const QRectF row(area.left(), area.top() + h * static_cast<qreal>(i), area.width(), h);
        if (static_cast<int>(i) == selected)
            FillVertical(p, row, accent.lighter(170), accent.lighter(140));
        p.setPen(Qt::NoPen);
        p.setBrush(Mix(accent, QColor(0x90, 0x90, 0x90), 0.25 * static_cast<qreal>(i % 3)));
        p.drawRoundedRect(QRectF(row.left() + h * 0.2, row.top() + h * 0.2, h * 0.6, h * 0.6),
                          h * 0.12, h * 0.12);
        p.setPen(QColor(0x21, 0x21, 0x21));
        p.drawText(row.adjusted(h, 0, -h * 0.2, 0), Qt::AlignVCenter | Qt::AlignLeft, rows[i]);
        p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 0.6));
        p.drawLine(row.bottomLeft(), row.bottomRight());
    }
}

} // namespace

void AppList(QPainter& p, const QRectF& r, Rng&, int variant) {
    struct Look {
        const char* title;
        QColor accent;
        std::array<const char*, 6> rows;
    };
    static const std::array<Look, 6> kLooks{{
        {"Словарь",
         QColor(0x1e, 0x88, 0xe5),
         {"apple — яблоко", "book — книга", "cat — кошка", "dog — собака", "house — дом",
          "window — окно"}},
        {"Курсы",
         QColor(0x2e, 0x7d, 0x32),
         {"USD  28,45", "EUR  34,20", "GBP  50,10", "UAH  5,63", "CNY  3,54", "JPY  0,24"}},
        {"Закладки",
         QColor(0xef, 0x6c, 0x00),
         {"Новости", "Погода", "Курсы валют", "Гороскоп", "Анекдоты", "Поиск"}},
        {"Задачи",
         QColor(0x54, 0x6e, 0x7a),
         {"Сообщения  120К", "Камера  340К", "Браузер  210К", "Java  450К", "Плеер  180К",
          "Свободно  2,1М"}},
        {"Почта",
         QColor(0x5e, 0x35, 0xb1),
         {"Входящие (3)", "Исходящие", "Отправленные", "Черновики", "Корзина", "Настройки"}},
        {"Антивирус",
         QColor(0xc6, 0x28, 0x28),
         {"Проверить память", "Проверить карту", "Обновить базы", "Карантин", "Журнал",
          "Настройки"}},
    }};
    const Look& look = kLooks[static_cast<size_t>(variant) % kLooks.size()];
    const QRectF area = AppFrame(p, r, QString::fromUtf8(look.title), look.accent);
    std::array<QString, 6> rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = QString::fromUtf8(look.rows[i]);
    ListRows(p, area, rows, look.accent, variant % 3);
}

void AppCalculator(QPainter& p, const QRectF& r, Rng&, int) {
    p.fillRect(r, QColor(0x26, 0x32, 0x38));
    const QRectF display(r.left() + r.width() * 0.06, r.top() + r.height() * 0.05, r.width() * 0.88,
                         r.height() * 0.2);
    FillVertical(p, display, QColor(0xcf, 0xd8, 0xb0), QColor(0xa5, 0xb4, 0x80));
    p.setPen(QColor(0x21, 0x21, 0x21));
    p.setFont(PixelFont(display.height() * 0.3));
    p.drawText(display.adjusted(display.width() * 0.05, 0, -display.width() * 0.05, 0),
               Qt::AlignTop | Qt::AlignRight, QStringLiteral("sin(30)+√2"));
    p.setFont(PixelFont(display.height() * 0.45, true));
    p.drawText(display.adjusted(display.width() * 0.05, 0, -display.width() * 0.05, 0),
               Qt::AlignBottom | Qt::AlignRight, QStringLiteral("1,9142136"));
    static const std::array<const char*, 20> kKeys{"sin", "cos", "tan", "√", "7", "8", "9",
                                                   "÷",   "4",   "5",   "6", "×", "1", "2",
                                                   "3",   "−",   "0",   ",", "=", "+"};
    const QRectF pad(display.left(), display.bottom() + r.height() * 0.05, display.width(),
                     r.bottom() - display.bottom() - r.height() * 0.08);
    p.setFont(PixelFont(pad.height() / 5 * 0.38, true));
    for (int i = 0; i < 20; ++i) {
        const QRectF key = GridCell(pad, 4, 5, i % 4, i / 4).adjusted(1.5, 1.5, -1.5, -1.5);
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
    const qreal s = std::min(area.width(), area.height()) * 0.45;
    const qreal width = std::max<qreal>(1.2, s * 0.05);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x79, 0x55, 0x48), width));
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
        for (int k = 0; k <= 6; ++k)
            p.drawEllipse(a + (b - a) * (k / 6.0), width * 0.9, width * 0.9);
        p.setBrush(Qt::NoBrush);
    }
}

void AppReader(QPainter& p, const QRectF& r, Rng& rng, int) {
    const QRectF area =
        AppFrame(p, r, QStringLiteral("Глава 1"), QColor(0x6d, 0x4c, 0x41), QStringLiteral("Меню"));
    p.fillRect(area, QColor(0xfb, 0xf3, 0xe0));
    const qreal line = area.height() / 12;
    for (int k = 0; k < 11; ++k) {
        const qreal indent = (k == 0 || k == 6) ? area.width() * 0.12 : area.width() * 0.05;
        const qreal end = (k == 5 || k == 10) ? 0.5 + rng.Unit() * 0.2 : 0.9 + rng.Unit() * 0.05;
        p.fillRect(QRectF(area.left() + indent, area.top() + line * (k + 0.6),
                          area.width() * end - indent, line * 0.38),
                   QColor(0x5d, 0x40, 0x37, 170));
    }
    p.fillRect(QRectF(area.right() - area.width() * 0.025, area.top() + area.height() * 0.1,
                      area.width() * 0.015, area.height() * 0.25),
               QColor(0x8d, 0x6e, 0x63));
}

void AppClock(QPainter& p, const QRectF& r, Rng&, int variant) {
    if (variant == 1) {
        const QRectF area = AppFrame(p, r, QStringLiteral("Март 2006"), QColor(0x00, 0x89, 0x7b),
                                     QStringLiteral("Задачи"));
        const QStringList days{QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                               QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                               QStringLiteral("Вс")};
        p.setFont(PixelFont(area.height() / 7 * 0.42, true));
        for (int d = 0; d < 7; ++d) {
            p.setPen(d >= 5 ? QColor(0xd3, 0x2f, 0x2f) : QColor(0x42, 0x42, 0x42));
            p.drawText(GridCell(area, 7, 7, d, 0), Qt::AlignCenter, days.at(d));
        }
        p.setFont(PixelFont(area.height() / 7 * 0.42));
        for (int day = 1; day <= 31; ++day) {
            const int slot = day + 1; // the 1st is a Wednesday
            const QRectF cell = GridCell(area, 7, 7, slot % 7, 1 + slot / 7);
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
    FillVertical(p, r, QColor(0x0d, 0x47, 0xa1), QColor(0x00, 0x0a, 0x30));
    p.setPen(QColor(0xe3, 0xf2, 0xfd));
    p.setFont(PixelFont(r.width() * 0.3, true));
    p.drawText(QRectF(r.left(), r.top() + r.height() * 0.12, r.width(), r.height() * 0.35),
               Qt::AlignCenter, QStringLiteral("07:30"));
    const QStringList days{QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                           QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                           QStringLiteral("Вс")};
    const QRectF row(r.left() + r.width() * 0.04, r.top() + r.height() * 0.55, r.width() * 0.92,
                     r.height() * 0.1);
    p.setFont(PixelFont(row.height() * 0.6, true));
    for (int d = 0; d < 7; ++d) {
        const QRectF cell = GridCell(row, 7, 1, d, 0).adjusted(1, 0, -1, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(d < 5 ? QColor(0x42, 0xa5, 0xf5) : QColor(0x37, 0x47, 0x4f));
        p.drawRoundedRect(cell, cell.height() * 0.2, cell.height() * 0.2);
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, days.at(d));
    }
    const QPointF bell(r.center().x(), r.top() + r.height() * 0.82);
    const qreal b = r.width() * 0.09;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xff, 0xca, 0x28));
    QPainterPath shape(QPointF(bell.x() - b, bell.y() + b * 0.6));
    shape.cubicTo(QPointF(bell.x() - b * 0.7, bell.y()),
                  QPointF(bell.x() - b * 0.9, bell.y() - b * 1.1),
                  QPointF(bell.x(), bell.y() - b * 1.1));
    shape.cubicTo(QPointF(bell.x() + b * 0.9, bell.y() - b * 1.1),
                  QPointF(bell.x() + b * 0.7, bell.y()), QPointF(bell.x() + b, bell.y() + b * 0.6));
    shape.closeSubpath();
    p.drawPath(shape);
    p.drawEllipse(QPointF(bell.x(), bell.y() + b * 0.75), b * 0.22, b * 0.22);
}

void AppChat(QPainter& p, const QRectF& r, Rng&, int variant) {
    if (variant == 0) {
        const QRectF area = AppFrame(p, r, QStringLiteral("Контакты"), QColor(0x38, 0x8e, 0x3c),
                                     QStringLiteral("Чат"), QStringLiteral("Меню"));
        const std::array<const char*, 6> names{"Аня", "Макс", "Олег", "Лена", "Дима", "Катя"};
        const qreal h = area.height() / 6;
        p.setFont(PixelFont(h * 0.5));
        for (int i = 0; i < 6; ++i) {
            const QRectF row(area.left(), area.top() + h * i, area.width(), h);
            if (i == 1)
                p.fillRect(row, QColor(0xc8, 0xe6, 0xc9));
            const QPointF flower(row.left() + h * 0.5, row.center().y());
            p.setPen(Qt::NoPen);
            p.setBrush(i < 4 ? QColor(0x43, 0xa0, 0x47) : QColor(0xe5, 0x39, 0x35));
            for (int k = 0; k < 5; ++k) {
                const qreal a = k * 2 * M_PI / 5;
                p.drawEllipse(flower + QPointF(std::cos(a), std::sin(a)) * h * 0.17, h * 0.1,
                              h * 0.1);
            }
            p.setBrush(QColor(0xff, 0xeb, 0x3b));
            p.drawEllipse(flower, h * 0.08, h * 0.08);
            p.setPen(QColor(0x21, 0x21, 0x21));
            p.drawText(row.adjusted(h, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromUtf8(names[static_cast<size_t>(i)]) +
                           (i == 2 ? QStringLiteral(" (2)") : QString()));
        }
        return;
    }
    const QColor accent = variant == 1 ? QColor(0x1e, 0x88, 0xe5) : QColor(0x00, 0x83, 0x8f);
    const QRectF area =
        AppFrame(p, r, variant == 1 ? QStringLiteral("SMS: Мама") : QStringLiteral("Чат"), accent,
                 QStringLiteral("Ответ"));
    p.fillRect(area, QColor(0xec, 0xef, 0xf1));
    const std::array<const char*, 4> messages{"Привет! Ты где?", "В метро, буду через 10 минут",
                                              "Купи хлеба по дороге", "Хорошо :)"};
    const qreal h = area.height() / 4.4;
    p.setFont(PixelFont(h * 0.3));
    for (int i = 0; i < 4; ++i) {
        const bool mine = i % 2 == 1;
        const QRectF bubble(mine ? area.left() + area.width() * 0.25
                                 : area.left() + area.width() * 0.04,
                            area.top() + h * (0.2 + i * 1.05), area.width() * 0.71, h * 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(mine ? accent.lighter(160) : Qt::white);
        p.drawRoundedRect(bubble, h * 0.2, h * 0.2);
        p.setPen(QColor(0x21, 0x21, 0x21));
        p.drawText(bubble.adjusted(h * 0.15, h * 0.05, -h * 0.15, -h * 0.05),
                   Qt::AlignVCenter | Qt::TextWordWrap,
                   QString::fromUtf8(messages[static_cast<size_t>(i)]));
    }
}

void AppFiles(QPainter& p, const QRectF& r, Rng& rng, int variant) {
    if (variant == 2) {
        const QRectF area = AppFrame(p, r, QStringLiteral("Копия"), QColor(0x00, 0x69, 0x5c),
                                     QStringLiteral("Старт"));
        p.setPen(QColor(0x21, 0x21, 0x21));
        p.setFont(PixelFont(area.height() * 0.08));
        p.drawText(area.adjusted(area.width() * 0.06, area.height() * 0.1, -area.width() * 0.06, 0),
                   Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                   QStringLiteral("Контакты: 214\nSMS: 86\nКалендарь: 31"));
        const QRectF bar(area.left() + area.width() * 0.06, area.top() + area.height() * 0.7,
                         area.width() * 0.88, area.height() * 0.1);
        p.fillRect(bar, QColor(0xe0, 0xe0, 0xe0));
        p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * 0.64, bar.height()),
                   QColor(0x26, 0xa6, 0x9a));
        return;
    }
    const bool archive = variant == 1;
    const QRectF area =
        AppFrame(p, r, archive ? QStringLiteral("backup.zip") : QStringLiteral("C:\\ | E:\\"),
                 QColor(0x30, 0x3f, 0x9f), QStringLiteral("Функции"));
    const std::array<const char*, 6> folders{"Images", "Sounds",    "Java",
                                             "Videos", "Documents", "System"};
    const std::array<const char*, 6> files{"photo_001.jpg", "ring.mid", "game.jar",
                                           "notes.txt",     "clip.3gp", "book.fb2"};
    const qreal h = area.height() / 6;
    const qreal half = archive ? area.width() : area.width() / 2;
    p.setFont(PixelFont(h * 0.45));
    for (int side = 0; side < (archive ? 1 : 2); ++side) {
        for (int i = 0; i < 6; ++i) {
            const QRectF row(area.left() + side * half, area.top() + h * i, half, h);
            if (i == rng.Range(0, 5) && side == 0)
                p.fillRect(row, QColor(0xc5, 0xca, 0xe9));
            const bool folder = !archive && side == 0;
            p.setPen(Qt::NoPen);
            p.setBrush(folder ? QColor(0xff, 0xc1, 0x07) : QColor(0x90, 0xa4, 0xae));
            p.drawRect(QRectF(row.left() + h * 0.15, row.top() + h * 0.25, h * 0.6, h * 0.5));
            p.setPen(QColor(0x21, 0x21, 0x21));
            p.drawText(row.adjusted(h * 0.9, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       QString::fromUtf8(folder ? folders[static_cast<size_t>(i)]
                                                : files[static_cast<size_t>(i)]));
        }
    }
    if (!archive) {
        p.setPen(QPen(QColor(0x9e, 0x9e, 0x9e), 0.8));
        p.drawLine(QPointF(area.center().x(), area.top()),
                   QPointF(area.center().x(), area.bottom()));
    }
}

} // namespace disc::sample::scenes
