/*
 * Qt Test cases for SkinScrollBar, shown in a fresh window for each test, driven by mouse presses,
 * moves and releases, and observed through its position, its thumbRect and its signals counted
 * with QSignalSpy. setPosition moves the thumb without signals. An arrow press gives lineStep with
 * a direction and then repeats. A track press gives trackPage, which the test answers by moving
 * the position itself. Dragging the thumb gives thumbDragged, and track and drag presses report
 * released. The thumb's top sits at 15 plus 153 px times position over maximum.
 */
#include "qt/SkinScrollBar.h"

// Mouse events go through the window, as real ones do: hit-testing, grabs, double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QSignalSpy>
#include <QTest>

using disc::SkinScrollBar;

// The bar is 15 × 200: arrow buttons at 0..14 and 185..199, the track in between, the thumb
// 17 px high moving over 153 px of track.
class SkinScrollBarTest : public QObject {
    Q_OBJECT

  private slots:
    // init and cleanup run around every test, so each test starts with a new bar in a new window.
    void init();
    void cleanup();
    void thumbFollowsPosition();
    void setPositionIsSilentAndClamped();
    void arrowPressStepsThenRepeats_data();
    void arrowPressStepsThenRepeats();
    void arrowRepeatPausesOffTheButton();
    void trackPressPagesTowardPointerUntilThumbReachesIt_data();
    void trackPressPagesTowardPointerUntilThumbReachesIt();
    void thumbDragReportsClampedPositions();
    void otherButtonsOnlyReportUse();

  private:
    QWidget* m_window = nullptr;
    SkinScrollBar* m_bar = nullptr;
};

void SkinScrollBarTest::init() {
    m_window = new QWidget;
    m_window->resize(100, 460);
    m_bar = new SkinScrollBar(m_window);
    m_bar->setGeometry(20, 20, 15, 200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void SkinScrollBarTest::cleanup() {
    // Deleting the window also deletes the bar, its child; init sets m_bar again before the next
    // test.
    delete m_window;
    m_window = nullptr;
}

void SkinScrollBarTest::thumbFollowsPosition() {
    QCOMPARE(m_bar->maximum(), 127);
    QCOMPARE(m_bar->focusPolicy(), Qt::NoFocus);
    // At position 0, the thumb's 17 rows start right under the top arrow, at 15.
    QCOMPARE(m_bar->thumbRect(), QRect(0, 15, 15, 17));
    m_bar->setPosition(127);
    // At the maximum its top is 15 + 153 = 168, so its last row is 184, just above the bottom
    // arrow.
    QCOMPARE(m_bar->thumbRect().bottom(), 184);
    m_bar->setMaximum(10);
    // Lowering the maximum below the position pulls the position down to it.
    QCOMPARE(m_bar->position(), 10);
    m_bar->setPosition(5);
    QCOMPARE(m_bar->thumbRect().top(), 15 + 153 * 5 / 10);
    m_bar->setMaximum(0);
    // With a zero maximum the thumb stays at the top.
    QCOMPARE(m_bar->thumbRect().top(), 15);

    // The skin: yellow track, blue thumb, dark blue frame, black arrows.
    m_bar->setMaximum(127);
    m_bar->setPosition(0);
    const QImage image = m_bar->grab().toImage();
    // The sample points are the middle of the track, 8 px into the thumb, the left frame column,
    // and the middle of each arrow.
    QCOMPARE(QColor(image.pixel(7, 100)), QColor(0xFF, 0xCB, 0x03));
    QCOMPARE(QColor(image.pixel(7, 23)), QColor(0x2E, 0x76, 0xC3));
    QCOMPARE(QColor(image.pixel(0, 100)), QColor(0x00, 0x35, 0x72));
    QCOMPARE(QColor(image.pixel(7, 7)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(7, 192)), QColor(Qt::black));
}

void SkinScrollBarTest::setPositionIsSilentAndClamped() {
    QSignalSpy steps(m_bar, &SkinScrollBar::lineStep);
    QSignalSpy dragged(m_bar, &SkinScrollBar::thumbDragged);
    m_bar->setPosition(60);
    QCOMPARE(m_bar->position(), 60);
    m_bar->setPosition(500);
    QCOMPARE(m_bar->position(), 127);
    m_bar->setPosition(-3);
    QCOMPARE(m_bar->position(), 0);
    // Neither setting a position nor clamping it emits a step or a drag.
    QCOMPARE(steps.count() + dragged.count(), 0);
}

void SkinScrollBarTest::arrowPressStepsThenRepeats_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("direction");
    QTest::newRow("up") << QPoint(7, 7) << -1;
    QTest::newRow("down") << QPoint(7, 192) << +1;
}

void SkinScrollBarTest::arrowPressStepsThenRepeats() {
    QFETCH(QPoint, at);
    QFETCH(int, direction);
    m_bar->setPosition(60);
    QSignalSpy used(m_bar, &SkinScrollBar::used);
    QSignalSpy steps(m_bar, &SkinScrollBar::lineStep);
    QSignalSpy released(m_bar, &SkinScrollBar::released);

    // The press itself gives one step at once, before any repeat.
    QTest::mousePress(m_bar, Qt::LeftButton, {}, at);
    QCOMPARE(used.count(), 1);
    QCOMPARE(steps.count(), 1);
    QTest::qWait(200);
    QCOMPARE(steps.count(), 1); // the first repeat waits longer
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 3, 3000);
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, at);
    const int afterRelease = steps.count();
    QTest::qWait(150);
    // No step arrives in the 150 ms after release, so repeating stops with the button.
    QCOMPARE(steps.count(), afterRelease);
    for (const QList<QVariant>& step : steps) {
        QCOMPARE(step.at(0).toInt(), direction);
    }
    QCOMPARE(released.count(), 0); // only track presses and drags report their release
}

void SkinScrollBarTest::arrowRepeatPausesOffTheButton() {
    QSignalSpy steps(m_bar, &SkinScrollBar::lineStep);
    QTest::mousePress(m_bar, Qt::LeftButton, {}, QPoint(7, 7));
    QTest::mouseMove(m_bar, QPoint(7, 100));
    // For 650 ms with the pointer over the track, the held arrow adds no step; moving back onto
    // the arrow at y 5 lets the steps resume.
    QTest::qWait(650);
    QCOMPARE(steps.count(), 1);
    QTest::mouseMove(m_bar, QPoint(7, 5));
    QTRY_VERIFY_WITH_TIMEOUT(steps.count() >= 2, 3000);
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, QPoint(7, 5));
}

void SkinScrollBarTest::trackPressPagesTowardPointerUntilThumbReachesIt_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("pointerY");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("expectedPages");
    // Paging by 40: the thumb's top goes 15 → 63 → 111; the second page covers the pointer.
    QTest::newRow("down") << 0 << 115 << +1 << 2;
    // From the bottom: 168 → 120 → 72; the pointer at 80 is inside the thumb after two pages.
    QTest::newRow("up") << 127 << 80 << -1 << 2;
}

void SkinScrollBarTest::trackPressPagesTowardPointerUntilThumbReachesIt() {
    QFETCH(int, start);
    QFETCH(int, pointerY);
    QFETCH(int, direction);
    QFETCH(int, expectedPages);
    m_bar->setPosition(start);
    // The owner's arithmetic: a page is 40 positions.
    connect(m_bar, &SkinScrollBar::trackPage, m_bar,
            [this](int d) { m_bar->setPosition(m_bar->position() + 40 * d); });
    QSignalSpy pages(m_bar, &SkinScrollBar::trackPage);
    QSignalSpy released(m_bar, &SkinScrollBar::released);

    QTest::mousePress(m_bar, Qt::LeftButton, {}, QPoint(7, pointerY));
    // The first page comes with the press, in the pointer's direction.
    QCOMPARE(pages.count(), 1);
    QCOMPARE(pages.at(0).at(0).toInt(), direction);
    QTRY_COMPARE_WITH_TIMEOUT(pages.count(), expectedPages, 3000);
    // A further 300 ms with no new pages shows paging stopped once the thumb covered the pointer,
    // rather than the count merely passing through expectedPages.
    QTest::qWait(300);
    QCOMPARE(pages.count(), expectedPages);
    QVERIFY(m_bar->thumbRect().contains(QPoint(7, pointerY)));

    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, QPoint(7, pointerY));
    QCOMPARE(released.count(), 1);
}

void SkinScrollBarTest::thumbDragReportsClampedPositions() {
    QSignalSpy dragged(m_bar, &SkinScrollBar::thumbDragged);
    QSignalSpy steps(m_bar, &SkinScrollBar::lineStep);
    QSignalSpy pages(m_bar, &SkinScrollBar::trackPage);
    QSignalSpy released(m_bar, &SkinScrollBar::released);

    // At position 0 the thumb spans 15..31, so y 20 grabs it; the press alone reports no drag.
    QTest::mousePress(m_bar, Qt::LeftButton, {}, QPoint(7, 20)); // 5 px into the thumb
    QCOMPARE(dragged.count(), 0);
    // Moving 76 px puts the top at 91, half of the 153 px travel, which maps to about 127 / 2; the
    // checks allow one position of rounding.
    QTest::mouseMove(m_bar, QPoint(7, 20 + 76)); // thumb top halfway down the travel
    QTRY_COMPARE(dragged.count(), 1);
    const int middle = dragged.last().at(0).toInt();
    QVERIFY2(qAbs(middle - 127 / 2) <= 1, qPrintable(QString::number(middle)));
    QCOMPARE(m_bar->position(), middle);
    QVERIFY(qAbs(m_bar->thumbRect().top() - (15 + 76)) <= 1);

    // Pointers far below and far above the bar clamp the reported position to 127 and to 0.
    QTest::mouseMove(m_bar, QPoint(7, 400));
    QTRY_COMPARE(dragged.last().at(0).toInt(), 127);
    QTest::mouseMove(m_bar, QPoint(7, -300));
    QTRY_COMPARE(dragged.last().at(0).toInt(), 0);
    QTest::mouseRelease(m_bar, Qt::LeftButton, {}, QPoint(7, -300));
    QCOMPARE(released.count(), 1);
    // A drag emits no step or page, and its release is reported once.
    QCOMPARE(steps.count() + pages.count(), 0);
}

void SkinScrollBarTest::otherButtonsOnlyReportUse() {
    QSignalSpy used(m_bar, &SkinScrollBar::used);
    QSignalSpy steps(m_bar, &SkinScrollBar::lineStep);
    QSignalSpy pages(m_bar, &SkinScrollBar::trackPage);
    // Right clicks on an arrow and on the track each report use, and neither one steps nor pages.
    QTest::mouseClick(m_bar, Qt::RightButton, {}, QPoint(7, 7));
    QTest::mouseClick(m_bar, Qt::RightButton, {}, QPoint(7, 150));
    QCOMPARE(used.count(), 2);
    QCOMPARE(steps.count() + pages.count(), 0);
}

QTEST_MAIN(SkinScrollBarTest)
#include "SkinScrollBarTest.moc"
