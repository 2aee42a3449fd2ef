/*
 * Checks CaptionLabel, a widget that draws one caption, sizes itself to what it draws, wraps to a
 * width or keeps a fixed box, and reports mouse input as signals. The helpers paint the widget
 * onto a transparent image and find the box of painted pixels, so checks compare what is really
 * drawn with QFontMetrics measurements of the same 13-pixel font. Several tests read the
 * process-wide counters from TextAdvance (characters shaped, longest run shaped, cache bytes)
 * before and after an action, and the difference shows how much text that action measured.
 * ShapedPieceEnd, which picks where a long line is cut for shaping, is tested on its own.
 */
#include "qt/CaptionLabel.h"
#include "qt/TextAdvance.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QPainter>
// Mouse events go through the window, as real ones do: hit-testing, grabs, double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QSignalSpy>
#include <QTest>
#include <memory>

using disc::CaptionLabel;
using disc::TextAdvanceShapedCharacters;

namespace {

// What a screen reader hears as the label's name.
QString AccessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    // A placeholder instead of a null dereference: a label with no accessible interface then fails
    // the name comparison visibly.
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QFont TestFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    // A pixel size keeps every expected width and height in the tests independent of the screen's
    // resolution.
    font.setPixelSize(13);
    return font;
}

// What the widget itself paints, on a transparent image (grab() would fill the background).
QImage Painted(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without the DrawWindowBackground flag only the widget's own painting leaves alpha, so any
    // pixel with nonzero alpha is ink.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Bounding box of the pixels painted.
QRect InkBounds(const QImage& image) {
    // Starts as a null rectangle; uniting it with the first 1x1 pixel rectangle gives that pixel,
    // so an image with no ink returns an empty rectangle, which the tests check with isEmpty.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

} // namespace

class CaptionLabelTest : public QObject {
    Q_OBJECT

  private slots:
    void autoSizeTakesSizeOfDrawnText_data();
    void autoSizeTakesSizeOfDrawnText();
    void remeasuresOnlyOnRealChange();
    void fontStyleChangesWidth();
    void maximumWidthCutsLongCaption();
    void captionBytesAreWindows1251();
    void wrapToWidthGrowsWithText();
    void wrapBreaksOverlongWordAnywhere();
    void fixedBoxKeepsSizeAndCentres();
    void mnemonicIsUnderlined();
    void backgroundShowsThrough();
    void mouseSignals();
    void longWordWrapsInTimeLinearInItsLength();
    void hugeCaptionShowsItsStartAndBlinksWithoutMeasuring_data();
    void hugeCaptionShowsItsStartAndBlinksWithoutMeasuring();
    void measurementCacheIsBoundedInBytes();
    void shapedPieces_data();
    void shapedPieces();
    void charactersThatTakeNoRoomAreShapedInShortPieces_data();
    void charactersThatTakeNoRoomAreShapedInShortPieces();
    void aLineIsDrawnInPiecesAsItIsDrawnWhole();

  private:
    // Built from the same font every label here is given, so its widths and height are the ones a
    // label should take.
    QFontMetrics metrics() const { return QFontMetrics(TestFont()); }
};

// Each row pairs a caption with the text drawn from it: a lone "&" marks the next letter and is
// dropped, "&&" draws one "&", and a trailing lone "&" is dropped. In "&&&x" the first pair gives
// "&" and the third "&" marks "x", so "&x" is drawn.
void CaptionLabelTest::autoSizeTakesSizeOfDrawnText_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("plain") << "Programs"
                           << "Programs";
    QTest::newRow("mnemonic") << "&File"
                              << "File";
    QTest::newRow("escaped ampersand") << "Tom && Jerry"
                                       << "Tom & Jerry";
    QTest::newRow("escape then mnemonic") << "&&&x"
                                          << "&x";
    QTest::newRow("trailing lone marker") << "Save&"
                                          << "Save";
    QTest::newRow("empty is one space") << ""
                                        << " ";
}

void CaptionLabelTest::autoSizeTakesSizeOfDrawnText() {
    QFETCH(QString, caption);
    QFETCH(QString, drawn);
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setCaption(caption);
    // Exactly the advance of the drawn text by one line of the font; for the empty caption that is
    // the width of one space.
    QCOMPARE(label.size(), QSize(metrics().horizontalAdvance(drawn), metrics().height()));
    // The accessible name is the drawn text, except that text which is only whitespace gives an
    // empty name, as the one-space row does.
    QCOMPARE(AccessibleName(label), drawn.trimmed().isEmpty() ? QString() : drawn);
}

void CaptionLabelTest::remeasuresOnlyOnRealChange() {
    // The menu bar squeezes empty sub-items to width 0 and then keeps setting their caption.
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setTextColor(Qt::white);
    label.setCaption(QStringLiteral("Manuals"));
    const int measured = label.width();
    QVERIFY(measured > 0);

    // A width squeezed to 0 lasts through repeated calls with the same caption, bytes, font and
    // colour, which shows none of them measures the label again.
    label.setLabelWidth(0);
    label.setCaption(QStringLiteral("Manuals"));
    label.setCaptionBytes("Manuals");
    label.setCaptionFont(TestFont());
    label.setTextColor(Qt::white);
    QCOMPARE(label.width(), 0);

    // A colour that really changes does resize the label, back to its measured width.
    label.setTextColor(Qt::yellow);
    QCOMPARE(label.width(), measured);

    label.setLabelWidth(0);
    label.setCaption(QStringLiteral("Articles"));
    QCOMPARE(label.width(), metrics().horizontalAdvance(QStringLiteral("Articles")));
}

void CaptionLabelTest::fontStyleChangesWidth() {
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setCaption(QStringLiteral("Melodies and pictures"));
    const int regular = label.width();
    QFont bold = TestFont();
    bold.setBold(true);
    label.setCaptionFont(bold);
    QVERIFY2(label.width() > regular, "bold text is wider");
    // The new width is the bold font's advance of the displayed text, not a stretched regular
    // width.
    QCOMPARE(label.width(), QFontMetrics(bold).horizontalAdvance(label.displayText()));
}

void CaptionLabelTest::maximumWidthCutsLongCaption() {
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    // Caps the width: 200 "W"s would be far wider than 590 pixels.
    label.setMaximumCaptionWidth(590);
    label.setCaption(QString(200, u'W'));
    QCOMPARE(label.width(), 590);
    QCOMPARE(label.height(), metrics().height());
    label.setCaption(QStringLiteral("Short"));
    // The cap is a bound, not a fixed width: a short caption shrinks back to its own advance.
    QCOMPARE(label.width(), metrics().horizontalAdvance(QStringLiteral("Short")));
}

void CaptionLabelTest::captionBytesAreWindows1251() {
    CaptionLabel label;
    // The bytes are decoded as Windows-1251 before the mnemonic rules apply, so the leading "&"
    // goes and "&&" draws one "&".
    label.setCaptionBytes("&\xD4\xE0\xE9\xEB && \xCF\xF0\xE0\xE2\xEA\xE0"); // "&Файл && Правка"
    QCOMPARE(label.displayText(), QStringLiteral("Файл & Правка"));
    QCOMPARE(AccessibleName(label), QStringLiteral("Файл & Правка"));
}

void CaptionLabelTest::wrapToWidthGrowsWithText() {
    const int lineHeight = metrics().height();
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label.setLabelWidth(267);
    label.setCaption(QStringLiteral("One line."));
    // In wrap mode the width stays the one set and the height is a whole number of lines.
    QCOMPARE(label.size(), QSize(267, lineHeight));

    QString text;
    for (int i = 0; i < 40; ++i) {
        text += QStringLiteral("word%1 ").arg(i);
    }
    label.setCaption(text);
    QCOMPARE(label.width(), 267);
    QVERIFY(label.height() >= 3 * lineHeight);
    QCOMPARE(label.height() % lineHeight, 0);

    const int wide = label.height();
    label.setLabelWidth(120);
    QVERIFY2(label.height() > wide, "narrower wraps into more lines");

    // Spaces at a wrap do not count: text exactly as wide as the label stays on one line.
    const QString pair = QStringLiteral("alpha beta");
    label.setCaption(pair);
    // At exactly the pair's advance it fits on one line; one pixel less wraps "beta" to a second
    // line.
    label.setLabelWidth(metrics().horizontalAdvance(pair));
    QCOMPARE(label.height(), lineHeight);
    label.setLabelWidth(metrics().horizontalAdvance(pair) - 1);
    QCOMPARE(label.height(), 2 * lineHeight);
    // At the advance of "alpha" alone, "alpha" still fits without its trailing space, so the
    // result stays two lines rather than three.
    label.setLabelWidth(metrics().horizontalAdvance(QStringLiteral("alpha")));
    QCOMPARE(label.height(), 2 * lineHeight);

    // Line breaks in the text are kept, CR LF counting as one.
    label.setLabelWidth(267);
    label.setCaption(QStringLiteral("first\r\nsecond\nthird"));
    // Three lines, not four, because the CR LF pair is one break.
    QCOMPARE(label.height(), 3 * lineHeight);
}

void CaptionLabelTest::wrapBreaksOverlongWordAnywhere() {
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label.setLabelWidth(50);
    label.setCaption(QStringLiteral("ab ") + QString(60, u'm'));
    // Grows the count until one more "m" would pass 50 pixels, giving the most that fit on a line.
    int perLine = 1;
    while (metrics().horizontalAdvance(QString(perLine + 1, u'm')) <= 50) {
        ++perLine;
    }
    // "ab" on its own line, then the word cut into full lines.
    QCOMPARE(label.height(), (1 + (60 + perLine - 1) / perLine) * metrics().height());
}

void CaptionLabelTest::fixedBoxKeepsSizeAndCentres() {
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setSizeMode(CaptionLabel::SizeMode::FixedBox);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label.resize(92, 34);
    label.setTextColor(Qt::black);
    label.setCaption(QStringLiteral("Screenshot not available"));
    // A fixed box keeps its size even for a caption wider than 92 pixels.
    QCOMPARE(label.size(), QSize(92, 34));

    label.setCaption(QStringLiteral("II"));
    const QRect ink = InkBounds(Painted(label));
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.width() < 40);
    // Column 91 is the last of the 92, so 91 - right is the right margin; the two margins may
    // differ by up to 2 pixels.
    QVERIFY2(qAbs(ink.left() - (91 - ink.right())) <= 2, "centred horizontally");
}

void CaptionLabelTest::mnemonicIsUnderlined() {
    CaptionLabel plain;
    plain.setCaptionFont(TestFont());
    plain.setCaption(QStringLiteral("Home"));
    CaptionLabel marked;
    marked.setCaptionFont(TestFont());
    marked.setCaption(QStringLiteral("Ho&me"));
    // The mnemonic marker takes no room, so both labels have the same size.
    QCOMPARE(marked.size(), plain.size());

    // Whatever is drawn below the letters is the underline, and it sits under the "m".
    const int baseline = InkBounds(Painted(plain)).bottom();
    const QImage image = Painted(marked);
    const QRect underline =
        InkBounds(image.copy(0, baseline + 1, image.width(), image.height() - baseline - 1));
    QVERIFY2(!underline.isEmpty(), "underline below the letters");
    // The underline starts where "m" starts (the advance of "Ho") and ends where it ends (the
    // advance of "Hom"), within a pixel.
    QVERIFY(qAbs(underline.left() - metrics().horizontalAdvance(QStringLiteral("Ho"))) <= 1);
    QVERIFY(qAbs(underline.right() + 1 - metrics().horizontalAdvance(QStringLiteral("Hom"))) <= 1);
}

void CaptionLabelTest::backgroundShowsThrough() {
    QWidget parent;
    parent.resize(100, 40);
    parent.setAutoFillBackground(true);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::red);
    parent.setPalette(palette);
    CaptionLabel label(&parent);
    label.setCaptionFont(TestFont());
    label.setTextColor(Qt::black);
    label.setCaption(QStringLiteral("."));
    const QImage image = parent.grab().toImage();
    // Pixel (0,0) lies inside the label at its default position yet keeps the parent's red, so the
    // label fills no background of its own.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(Qt::red));
    // The label still draws its caption.
    QCOMPARE(InkBounds(Painted(label)).isEmpty(), false);
}

void CaptionLabelTest::mouseSignals() {
    QWidget window;
    window.resize(200, 100);
    CaptionLabel label(&window);
    label.setCaption(QStringLiteral("Click me"));
    label.move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A caption label never takes keyboard focus.
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);

    QSignalSpy clicked(&label, &CaptionLabel::clicked);
    QSignalSpy doubleClicked(&label, &CaptionLabel::doubleClicked);
    QSignalSpy pressed(&label, &CaptionLabel::mousePressed);
    QSignalSpy moved(&label, &CaptionLabel::mouseMoved);
    const QPoint inside(2, 2);

    QTest::mouseClick(&label, Qt::LeftButton, {}, inside);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.count(), 1);
    // The press signal carries the button that was pressed.
    QCOMPARE(pressed.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);

    QTest::mouseClick(&label, Qt::RightButton, {}, inside);
    // A right click is reported as a press but does not count as a click.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(pressed.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);

    // Released outside: no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, inside);
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(-5, -5));
    QCOMPARE(clicked.count(), 1);

    // Waits past the double-click interval so the next presses cannot pair with earlier ones into
    // a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    clicked.clear();
    pressed.clear();
    QTest::mouseDClick(&label, Qt::LeftButton, {}, inside);
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(pressed.count(), 2); // both presses of the pair
    QCOMPARE(clicked.count(), 1); // the first click of the pair only

    QTest::mouseMove(&label, QPoint(4, 4));
    // Polled, since moves from the window's event handling may arrive later.
    QTRY_VERIFY(moved.count() >= 1);
}

void CaptionLabelTest::longWordWrapsInTimeLinearInItsLength() {
    // A description that is one word of a million characters.
    constexpr int kLength = 1'000'000;
    constexpr int kWidth = 267;
    // The most "m"s that fit in 267 pixels, found as in the overlong-word test.
    int perLine = 1;
    while (metrics().horizontalAdvance(QString(perLine + 1, u'm')) <= kWidth) {
        ++perLine;
    }
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    label.setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label.setLabelWidth(kWidth);
    const quint64 before = TextAdvanceShapedCharacters();
    label.setCaption(QString(kLength, u'm'));
    // The word fills ceil(kLength / perLine) lines.
    QCOMPARE(label.height(), (kLength + perLine - 1) / perLine * metrics().height());
    // Each line is measured a few times, never the rest of the word.
    const quint64 shaped = TextAdvanceShapedCharacters() - before;
    // Under 20 characters shaped per character of the word keeps the work linear in its length.
    QVERIFY2(shaped < 20ull * kLength, qPrintable(QString::number(shaped)));

    // Drawn from the lines already split, the last line included.
    label.setTextColor(Qt::blue);
    const QRect lastLine(0, label.height() - metrics().height(), kWidth, metrics().height());
    QImage image(lastLine.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(lastLine), QWidget::DrawChildren);
    // Painting the last line shapes nothing more, so drawing uses the lines already split during
    // layout.
    QCOMPARE(TextAdvanceShapedCharacters() - before, shaped);
    QVERIFY(!InkBounds(image).isEmpty());
}

void CaptionLabelTest::hugeCaptionShowsItsStartAndBlinksWithoutMeasuring_data() {
    // A maximum width of 0 means no cap.
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("asBytes"); // given as Windows-1251 bytes, as the catalogue gives it
    QTest::newRow("list slot, 3 MB") << 590 << 3'000'000 << false;
    QTest::newRow("list slot, 20 MB of bytes") << 590 << 20'000'000 << true;
    QTest::newRow("unlimited, 1 MB") << 0 << 1'000'000 << false;
    // One character past what can show is the smallest caption that is cut.
    QTest::newRow("unlimited, just over what shows")
        << 0 << CaptionLabel::kShownLineLength + 1 << false;
}

void CaptionLabelTest::hugeCaptionShowsItsStartAndBlinksWithoutMeasuring() {
    QFETCH(int, maximumWidth);
    QFETCH(int, length);
    QFETCH(bool, asBytes);
    const std::string unit = "Name \xE1\xE5\xE7 \xEA\xEE\xED\xF6\xE0 "; // "Name без конца "
    const QString decoded = QStringLiteral("Name без конца ");
    auto makeLabel = [&](int characters, bool bytes) {
        auto label = std::make_unique<CaptionLabel>(TestFont());
        label->setMaximumCaptionWidth(maximumWidth);
        // Repeats one more unit than needed and then cuts to the exact count. The unit is 15 bytes
        // and 15 characters, so the byte and string forms are cut at the same character.
        const int units = characters / static_cast<int>(unit.size()) + 1;
        if (bytes) {
            std::string caption;
            caption.reserve(static_cast<std::size_t>(units) * unit.size());
            for (int i = 0; i < units; ++i) {
                caption += unit;
            }
            caption.resize(static_cast<std::size_t>(characters));
            label->setCaptionBytes(caption);
        } else {
            label->setCaption(decoded.repeated(units).left(characters));
        }
        return label;
    };
    // The caption is measured and drawn as the characters that can show, and only those are
    // measured.
    const auto shown = makeLabel(std::min(length, 2 * CaptionLabel::kShownLineLength), false);
    const quint64 beforeHuge = TextAdvanceShapedCharacters();
    const auto huge = makeLabel(length, asBytes);
    // However long the caption, building the huge label shapes at most twice the shown line
    // length.
    QVERIFY(TextAdvanceShapedCharacters() - beforeHuge <= 2u * CaptionLabel::kShownLineLength);
    QVERIFY(huge->displayText().startsWith(decoded));
    // With a cap the width is the cap; without one it is the advance of the first kShownLineLength
    // displayed characters.
    const int expectedWidth =
        maximumWidth > 0
            ? maximumWidth
            : metrics().horizontalAdvance(huge->displayText().left(CaptionLabel::kShownLineLength));
    QCOMPARE(huge->size(), QSize(expectedWidth, metrics().height()));
    QCOMPARE(shown->size(), huge->size());
    const QImage image = Painted(*huge);
    QVERIFY(!InkBounds(image).isEmpty());
    // The cut caption paints exactly as the short reference does.
    QVERIFY(image == Painted(*shown));

    // The blink sets the colour twice a second: nothing is measured again.
    const quint64 before = TextAdvanceShapedCharacters();
    huge->setLabelWidth(0);
    huge->setTextColor(Qt::yellow);
    huge->setTextColor(Qt::black);
    Painted(*huge);
    QCOMPARE(TextAdvanceShapedCharacters(), before);
    // The width comes back from the stored measurement even though the counter did not move.
    QCOMPARE(huge->width(), expectedWidth);
}

void CaptionLabelTest::measurementCacheIsBoundedInBytes() {
    // Captions the cache keeps (short ones) and ones it must not (long ones), many of each.
    CaptionLabel label;
    label.setCaptionFont(TestFont());
    for (int i = 0; i < 3000; ++i) {
        // Odd numbers repeat 100 times and even ones 250 times, so short and long captions
        // alternate over 3000 different texts.
        label.setCaption(QStringLiteral("%1 ").arg(i).repeated(i % 2 ? 100 : 2000 / 8));
        // Checked after every caption, so the bound holds at each step, not just at the end.
        QVERIFY2(disc::TextAdvanceCacheBytes() <= disc::kTextAdvanceCacheBytes,
                 qPrintable(QString::number(disc::TextAdvanceCacheBytes())));
    }
    // Something was still kept, so the bound is not met by caching nothing.
    QVERIFY(disc::TextAdvanceCacheBytes() > 0);
}

void CaptionLabelTest::shapedPieces_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    // Expected ends follow one rule: a piece is at most kPiece characters, cut after the last
    // space in its second half or else before a letter, and never between a letter and its marks,
    // beside a joiner or inside a surrogate pair.
    constexpr int kPiece = disc::kShapedPieceLength;
    const QString letters(3 * kPiece, u'x');
    const QString mark(QChar(0x0301));
    const QString joiner(QChar(0x200D));
    const QString pair = QStringLiteral("\U0001F600");
    QTest::newRow("a short text is one piece") << QString(kPiece, u'x') << 0 << kPiece;
    QTest::newRow("the rest of a text") << letters << 2 * kPiece + 1 << 3 * kPiece;
    QTest::newRow("letters: the full length") << letters << 5 << 5 + kPiece;
    QTest::newRow("after the last space in the second half")
        << QString(kPiece - 10, u'x') + " y z" + letters << 0 << kPiece - 7;
    QTest::newRow("not after a space in the first half") << "x " + letters << 0 << kPiece;
    QTest::newRow("before a letter, not before its marks")
        << QString(kPiece - 3, u'x') + "a" + mark.repeated(5) + letters << 0 << kPiece - 3;
    QTest::newRow("not beside a joiner")
        << QString(kPiece - 1, u'x') + joiner + letters << 0 << kPiece - 2;
    QTest::newRow("only marks: the full length") << "a" + mark.repeated(3 * kPiece) << 0 << kPiece;
    QTest::newRow("a pair across the full length stays whole")
        << "a" + pair.repeated(2 * kPiece) << 0 << kPiece - 1;
}

void CaptionLabelTest::shapedPieces() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, end);
    QCOMPARE(disc::ShapedPieceEnd(text, start), end);
}

void CaptionLabelTest::charactersThatTakeNoRoomAreShapedInShortPieces_data() {
    QTest::addColumn<QString>("unit");
    // Builds a one-character string from a UTF-16 code unit.
    auto c = [](char16_t code) { return QString(QChar(code)); };
    QTest::newRow("soft hyphens") << c(0x00AD);
    QTest::newRow("zero-width spaces") << c(0x200B);
    QTest::newRow("joiners between letters") << c(0x200D) + "x";
    QTest::newRow("marks on one letter") << c(0x0301);
    QTest::newRow("direction marks") << c(0x200F) + c(0x202E) + c(0x202C) + c(0x200E);
    QTest::newRow("tabs") << c(u'\t');
    QTest::newRow("all of them, and soft hyphens between letters")
        << c(0x00AD) + c(0x200B) + c(0x200D) + c(0x0301) + c(0x200F) + c(0x202E) + c(u'\t') +
               c(0x00AD) + "x";
}

// A description, and a name in a list slot, of 30,000 such characters: laid out and drawn with
// no measurement of more than a few hundred characters (up to which the toolkit's shaping takes
// about linear time even for these), and a few characters measured per character of text.
void CaptionLabelTest::charactersThatTakeNoRoomAreShapedInShortPieces() {
    QFETCH(QString, unit);
    // "a" followed by about 30,000 characters of the row's unit.
    const QString text = "a" + unit.repeated(30'000 / unit.size());
    const quint64 before = TextAdvanceShapedCharacters();
    CaptionLabel description(TestFont());
    description.setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    description.setLabelWidth(267);
    description.setCaption(text);
    QVERIFY(description.height() >= metrics().height());
    // Caps the height at 600 pixels so painting covers a bounded area of the wrapped text.
    description.setFixedHeight(std::min(description.height(), 600));
    Painted(description);
    CaptionLabel slot(TestFont());
    slot.setMaximumCaptionWidth(590);
    slot.setCaption(text);
    Painted(slot);
    // No single run handed to the toolkit for measuring is longer than 256 characters.
    QVERIFY2(disc::TextAdvanceLongestShaped() <= 256,
             qPrintable(QString::number(disc::TextAdvanceLongestShaped())));
    const double perCharacter =
        double(TextAdvanceShapedCharacters() - before) / double(text.size());
    // Fewer than 10 characters shaped per character of text, across layout and painting of both
    // labels.
    QVERIFY2(perCharacter < 10, qPrintable(QString::number(perCharacter)));
}

// Pieces are placed where the toolkit places their characters in the whole line, and a soft
// hyphen where one piece ends shows no hyphen (as within a line); the line's last one does.
void CaptionLabelTest::aLineIsDrawnInPiecesAsItIsDrawnWhole() {
    const QString softHyphen(1, QChar::SoftHyphen);
    // 300 soft hyphens between two letters, then text, then a final soft hyphen, making a line
    // longer than two pieces so it is drawn in at least three.
    const QString line = "l" + softHyphen.repeated(300) + "l " +
                         QStringLiteral("Name без конца, To AV ").repeated(20) + softHyphen;
    CaptionLabel label(TestFont());
    label.setCaption(line);
    QVERIFY(line.size() > 2 * disc::kShapedPieceLength);
    // The width equals the toolkit's advance of the whole line.
    QCOMPARE(label.width(), metrics().horizontalAdvance(line));
    QImage whole(label.size(), QImage::Format_ARGB32_Premultiplied);
    whole.fill(Qt::transparent);
    QPainter painter(&whole);
    painter.setFont(TestFont());
    painter.drawText(QRect(QPoint(), label.size()),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line);
    painter.end();
    // Pixel for pixel, the label's pieces match the toolkit drawing the whole line in one call.
    QVERIFY(Painted(label) == whole);
}

QTEST_MAIN(CaptionLabelTest)
#include "CaptionLabelTest.moc"
