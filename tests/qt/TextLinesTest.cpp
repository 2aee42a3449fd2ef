#include "qt/TextLines.h"

#include <QStringList>
#include <QTest>

using disc::MeasureSpan;
using disc::SplitTextLines;
using disc::TextLine;

namespace {

// A measure where every character is one pixel wide, except U+200B, which takes none; it counts
// the characters it was asked to measure. With aloneMeasuresNothing a single character measures
// 0 (as a half of a pair might): widths of characters alone then predict nothing.
struct CountingMeasure {
    QString text;
    bool aloneMeasuresNothing = false;
    qint64 measured = 0;
    int longest = 0; // the most characters measured at once

    MeasureSpan span() {
        return [this](int start, int length) {
            measured += length;
            longest = std::max(longest, length);
            if (aloneMeasuresNothing && length == 1)
                return 0;
            int width = 0;
            for (int i = start; i < start + length; ++i)
                width += text[i] == QChar(0x200B) ? 0 : 1;
            return width;
        };
    }
};

QStringList Split(const QString& text, int wrapWidth) {
    CountingMeasure measure{text};
    QStringList lines;
    for (const TextLine& line : SplitTextLines(text, wrapWidth, measure.span()))
        lines << text.mid(line.start, line.length);
    return lines;
}

// Kerned widths: letters of different widths, and pairs that draw closer or further apart, so
// that a line's width is not the sum of its characters' (as in a real font).
int KernedWidth(QStringView text) {
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        width += c == u' ' ? 3 : c == u'i' ? 2 : c == u'm' || c == u'W' ? 9 : 5;
        if (i > 0) {
            const char16_t p = text[i - 1].unicode();
            if ((p == u'A' && c == u'V') || (p == u'T' && c == u'o'))
                width -= 4;
            if (p == u'f' && c == u'i')
                width += 1;
        }
    }
    return width;
}

// The wrap as first written: whole words while they fit, measuring the line so far each time;
// a word too wide for a line alone is cut one character at a time.
QStringList FirstWrittenLines(const QString& text, int wrapWidth) {
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        const int end = static_cast<int>(paragraph.size());
        auto width = [&](int from, int to) {
            return KernedWidth(QStringView(paragraph).mid(from, to - from));
        };
        int pos = 0;
        if (end == 0)
            lines << QString();
        while (pos < end) {
            int fitEnd = -1;
            for (int scan = pos; scan < end;) {
                int wordEnd = scan;
                while (wordEnd < end && paragraph[wordEnd] == u' ')
                    ++wordEnd;
                while (wordEnd < end && paragraph[wordEnd] != u' ')
                    ++wordEnd;
                if (width(pos, wordEnd) > wrapWidth)
                    break;
                fitEnd = scan = wordEnd;
            }
            if (fitEnd < 0) {
                fitEnd = pos + 1;
                while (fitEnd < end && paragraph[fitEnd] != u' ' &&
                       width(pos, fitEnd + 1) <= wrapWidth)
                    ++fitEnd;
            }
            lines << paragraph.mid(pos, fitEnd - pos);
            pos = fitEnd;
            while (pos < end && paragraph[pos] == u' ')
                ++pos;
        }
    }
    return lines;
}

} // namespace

class TextLinesTest : public QObject {
    Q_OBJECT

  private slots:
    void splitsLikeTheFirstWrittenWrap_data();
    void splitsLikeTheFirstWrittenWrap();
    void kernedTextWrapsAsTheFirstWrittenWrap();
    void costIsLinearInTheTextLength_data();
    void costIsLinearInTheTextLength();
};

void TextLinesTest::splitsLikeTheFirstWrittenWrap_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("wrapWidth");
    QTest::addColumn<QStringList>("lines");
    const QString zw(QChar(0x200B));
    const QString pair = QStringLiteral("\U0001F600"); // one character, two UTF-16 units

    QTest::newRow("no wrapping: only line breaks")
        << "one two\nthree" << -1 << QStringList{"one two", "three"};
    QTest::newRow("empty text is one empty line") << "" << 10 << QStringList{""};
    QTest::newRow("empty paragraphs are kept") << "a\n\nb\n" << 10 << QStringList{"a", "", "b", ""};
    QTest::newRow("whole words that fit") << "ab cd ef gh" << 5 << QStringList{"ab cd", "ef gh"};
    QTest::newRow("exactly full line") << "abcd efgh" << 4 << QStringList{"abcd", "efgh"};
    QTest::newRow("spaces at a wrap are dropped") << "ab    cd" << 3 << QStringList{"ab", "cd"};
    QTest::newRow("trailing spaces stay when they fit") << "ab  " << 4 << QStringList{"ab  "};
    QTest::newRow("leading spaces of a paragraph count")
        << "   abc" << 4 << QStringList{" ", "abc"};
    QTest::newRow("overlong word cut where full")
        << "ab " + QString(10, u'x') << 4 << QStringList{"ab", "xxxx", "xxxx", "xx"};
    QTest::newRow("overlong word after words")
        << "a b " + QString(7, u'x') + " c" << 3 << QStringList{"a b", "xxx", "xxx", "x c"};
    QTest::newRow("zero width: one character a line")
        << "abc de" << 0 << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("zero-width characters ride along")
        << "a" + zw + zw + "b c" << 2 << QStringList{"a" + zw + zw + "b", "c"};
    QTest::newRow("surrogate pair never split")
        << "a" + pair + pair << 2 << QStringList{"a", pair, pair};
    QTest::newRow("surrogate pair alone on a line") << pair + pair << 1 << QStringList{pair, pair};
    const QString fullOfNothing = zw.repeated(disc::kLongestLine);
    QTest::newRow("a line is full at its most characters, even of ones that take no room")
        << "ab " + fullOfNothing + zw + "c d" << 40 << QStringList{"ab", fullOfNothing, zw + "c d"};
}

void TextLinesTest::splitsLikeTheFirstWrittenWrap() {
    QFETCH(QString, text);
    QFETCH(int, wrapWidth);
    QFETCH(QStringList, lines);
    QCOMPARE(Split(text, wrapWidth), lines);
}

// Many made-up texts, with words from one letter to longer than any line and kerned pairs, at
// widths from nothing to wide: the lines are those of the wrap as first written.
void TextLinesTest::kernedTextWrapsAsTheFirstWrittenWrap() {
    const QString letters = QStringLiteral("AVAVToWfimeab");
    quint32 seed = 3;
    auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int round = 0; round < 300; ++round) {
        QString text;
        const int words = 1 + static_cast<int>(next(60));
        for (int w = 0; w < words; ++w) {
            const quint32 length = next(8) == 0 ? 20 + next(60) : 1 + next(9);
            for (quint32 n = 0; n < length; ++n)
                text += letters[next(letters.size())];
            text += next(10) == 0 ? QStringLiteral("\n") : QString(1 + next(3) / 2, u' ');
        }
        for (const int wrapWidth : {0, 4, 11, 37, 60, 150, 400}) {
            const QStringList expected = FirstWrittenLines(text, wrapWidth);
            QStringList lines;
            for (const TextLine& line : SplitTextLines(text, wrapWidth, [&](int start, int length) {
                     return KernedWidth(QStringView(text).mid(start, length));
                 }))
                lines << text.mid(line.start, line.length);
            QVERIFY2(lines == expected,
                     qPrintable(QStringLiteral("width %1, text \"%2\"").arg(wrapWidth).arg(text)));
        }
    }
}

void TextLinesTest::costIsLinearInTheTextLength_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("wrapWidth");
    QTest::addColumn<bool>("aloneMeasuresNothing");
    QTest::newRow("one long word") << "x" << 40 << false;
    QTest::newRow("one long word, narrow") << "x" << 1 << false;
    QTest::newRow("short words") << "word " << 40 << false;
    QTest::newRow("words wider than the line") << "abcdefghijklmnopqrstuvwxyz " << 10 << false;
    QTest::newRow("invisible characters between words")
        << QString(QChar(0x200B)) + " x" << 40 << false;
    QTest::newRow("only invisible characters") << QString(QChar(0x200B)) << 40 << false;
    QTest::newRow("invisible characters, then a letter")
        << QString(QChar(0x200B)).repeated(9999) + "x" << 40 << false;
    QTest::newRow("one long word, wider than predicted") << "x" << 40 << true;
    QTest::newRow("words wider than predicted") << "word " << 40 << true;
}

// Measured characters per character of text stay the same as the text grows tenfold: each line is
// measured a few times, never the rest of the paragraph; and no measurement, nor line, is longer
// than a line may be, whatever the characters.
void TextLinesTest::costIsLinearInTheTextLength() {
    QFETCH(QString, unit);
    QFETCH(int, wrapWidth);
    QFETCH(bool, aloneMeasuresNothing);
    double perCharacter[2] = {};
    const int lengths[2] = {100'000, 1'000'000};
    for (int i = 0; i < 2; ++i) {
        CountingMeasure measure{unit.repeated(lengths[i] / unit.size()), aloneMeasuresNothing};
        const auto lines = SplitTextLines(measure.text, wrapWidth, measure.span());
        QVERIFY(!lines.empty());
        perCharacter[i] = double(measure.measured) / double(measure.text.size());
        QVERIFY2(measure.longest <= disc::kLongestLine,
                 qPrintable(QString::number(measure.longest)));
        for (const TextLine& line : lines)
            QVERIFY(line.length <= disc::kLongestLine);
    }
    QVERIFY2(perCharacter[1] < 40.0, qPrintable(QString::number(perCharacter[1])));
    QVERIFY2(perCharacter[1] < 1.5 * perCharacter[0] + 1.0,
             qPrintable(QStringLiteral("%1 then %2").arg(perCharacter[0]).arg(perCharacter[1])));
}

QTEST_APPLESS_MAIN(TextLinesTest)
#include "TextLinesTest.moc"
