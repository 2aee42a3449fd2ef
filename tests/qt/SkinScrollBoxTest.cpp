#include "qt/SkinScrollBox.h"
#include "qt/CaptionLabel.h"
#include "qt/SkinScrollBar.h"
#include "qt/TextAdvance.h"

// Mouse events go through the window, as real ones do: hit-testing, grabs, double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QSignalSpy>
#include <QTest>

using disc::CaptionLabel;
using disc::SkinScrollBar;
using disc::SkinScrollBox;

// The description box: 277 × 200 with a 1-pixel frame, so its client area is 198 px high; the
// content sits at (6, 5), and the bar is a sibling beside the box.
class SkinScrollBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void barShowsOnlyWhenContentReachesBelow();
    void barScrollsContent();
    void shrinkingContentScrollsBackToTop();
    void wrappedDescriptionDrivesBar();
    void hidingBoxHidesBar();
    void hugeDescriptionScrollsWithoutLayingOutAgain();

  private:
    QWidget* m_window = nullptr;
    SkinScrollBox* m_box = nullptr;
    SkinScrollBar* m_bar = nullptr;
    QWidget* m_content = nullptr;
};

void SkinScrollBoxTest::init() {
    m_window = new QWidget;
    m_window->resize(400, 460);
    m_box = new SkinScrollBox(m_window);
    m_box->setGeometry(10, 10, 277, 200);
    m_bar = new SkinScrollBar(m_window);
    m_bar->setGeometry(290, 10, 15, 200);
    m_content = new QWidget;
    m_content->resize(267, 50);
    m_box->setContent(m_content, QPoint(6, 5));
    m_box->setScrollBar(m_bar);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void SkinScrollBoxTest::cleanup() {
    delete m_window;
    m_window = nullptr;
}

void SkinScrollBoxTest::barShowsOnlyWhenContentReachesBelow() {
    QCOMPARE(m_content->parentWidget(), m_box->viewport());
    QCOMPARE(m_content->pos(), QPoint(6, 5));
    QVERIFY(m_bar->isHidden());

    m_content->resize(267, 193); // bottom exactly at the client area's bottom
    QVERIFY(m_bar->isHidden());
    m_content->resize(267, 194);
    QVERIFY(!m_bar->isHidden());
    QCOMPARE(m_bar->maximum(), 1);

    // The skin: grey frame around the blue-grey field.
    const QImage image = m_box->grab().toImage();
    QCOMPARE(QColor(image.pixel(0, 100)), QColor(0x9C, 0x9C, 0x9C));
    QCOMPARE(QColor(image.pixel(2, 100)), QColor(0x72, 0x97, 0xA9));
}

void SkinScrollBoxTest::barScrollsContent() {
    m_content->resize(267, 1000);
    const int maximum = 5 + 1000 - 198;
    QCOMPARE(m_bar->maximum(), maximum);

    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 192)); // down arrow
    QCOMPARE(m_box->scrollOffset(), SkinScrollBox::kLineStep);
    QCOMPARE(m_content->pos(), QPoint(6, 5 - SkinScrollBox::kLineStep));
    QCOMPARE(m_bar->position(), SkinScrollBox::kLineStep);

    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 150)); // track below the thumb
    QCOMPARE(m_box->scrollOffset(), SkinScrollBox::kLineStep + 198);

    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 7)); // up arrow
    QCOMPARE(m_box->scrollOffset(), 198);

    const int thumbY = m_bar->thumbRect().center().y();
    QTest::mousePress(m_bar, Qt::LeftButton, {}, QPoint(7, thumbY));
    QTest::mouseMove(m_bar, QPoint(7, 400));
    QTRY_COMPARE(m_box->scrollOffset(), maximum);
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, QPoint(7, 400));
    QCOMPARE(m_content->y(), 5 - maximum);
    QCOMPARE(m_content->geometry().bottom(), 197); // last line at the client area's bottom

    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 192));
    QCOMPARE(m_box->scrollOffset(), maximum); // never past the end
}

void SkinScrollBoxTest::shrinkingContentScrollsBackToTop() {
    m_content->resize(267, 600);
    m_box->scrollTo(300);
    QCOMPARE(m_content->y(), 5 - 300);

    m_content->resize(267, 400); // still needs the bar: the offset is kept within range
    QCOMPARE(m_box->scrollOffset(), 5 + 400 - 198);
    QVERIFY(!m_bar->isHidden());

    m_content->resize(267, 100);
    QVERIFY(m_bar->isHidden());
    QCOMPARE(m_box->scrollOffset(), 0);
    QCOMPARE(m_content->pos(), QPoint(6, 5));
}

void SkinScrollBoxTest::wrappedDescriptionDrivesBar() {
    auto* label = new CaptionLabel;
    label->setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label->setLabelWidth(267);
    m_box->setContent(label, QPoint(6, 5));
    delete m_content;
    m_content = nullptr;

    label->setCaption(QStringLiteral("A short description."));
    QVERIFY(m_bar->isHidden());
    QString text;
    for (int i = 0; i < 300; ++i) {
        text += QStringLiteral("description ");
    }
    label->setCaption(text);
    QVERIFY(!m_bar->isHidden());
    label->setCaption(QStringLiteral("Short again."));
    QVERIFY(m_bar->isHidden());
}

void SkinScrollBoxTest::hidingBoxHidesBar() {
    m_content->resize(267, 600);
    QVERIFY(!m_bar->isHidden());
    m_box->hide();
    QVERIFY(m_bar->isHidden());
    m_box->show();
    QVERIFY(!m_bar->isHidden());
}

void SkinScrollBoxTest::hugeDescriptionScrollsWithoutLayingOutAgain() {
    auto* label = new CaptionLabel;
    label->setSizeMode(CaptionLabel::SizeMode::WrapToWidth);
    label->setLabelWidth(267);
    m_box->setContent(label, QPoint(6, 5));
    delete m_content;
    m_content = nullptr;

    // A 10 MB description of made-up words of 1 to 12 letters.
    constexpr qsizetype kLength = 10 << 20;
    QString text;
    text.reserve(kLength + 16);
    quint32 seed = 1;
    auto next = [&seed](quint32 range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    while (text.size() < kLength) {
        for (quint32 n = 1 + next(12); n > 0; --n) {
            text += QChar(u'a' + next(26));
        }
        text += u' ';
    }
    label->setCaption(text);
    QVERIFY(label->height() > 100'000);
    QCOMPARE(m_bar->maximum(), 5 + label->height() - 198);
    m_window->repaint();

    // Arrow, page and thumb, each time painted: the lines split for the caption serve them all.
    const quint64 laidOut = disc::TextAdvanceShapedCharacters();
    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 192)); // down arrow
    m_window->repaint();
    QTest::mouseClick(m_bar, Qt::LeftButton, {}, QPoint(7, 150)); // track below the thumb
    m_window->repaint();
    QCOMPARE(m_box->scrollOffset(), SkinScrollBox::kLineStep + 198);
    m_box->scrollTo(m_box->maximumScrollOffset());
    m_window->repaint();
    label->setCaption(QString(text)); // the same description again
    QCOMPARE(disc::TextAdvanceShapedCharacters(), laidOut);

    // The end of the text shows at the bottom of the field.
    const QImage field = m_box->grab(m_box->clientRect().adjusted(0, 150, 0, 0)).toImage();
    int ink = 0;
    for (int y = 0; y < field.height(); ++y) {
        for (int x = 0; x < field.width(); ++x) {
            ink += QColor(field.pixel(x, y)) != QColor(0x72, 0x97, 0xA9);
        }
    }
    QVERIFY(ink > 20);
}

QTEST_MAIN(SkinScrollBoxTest)
#include "SkinScrollBoxTest.moc"
