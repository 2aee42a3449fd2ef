/*
 * Qt Test checks of PictureBox and ShapeBox. Each case either sets a box up, renders it onto a
 * transparent image and reads single pixels, or drives it with mouse events through a shown window
 * and counts its signals with QSignalSpy. The picture is split red and blue, so one sample shows
 * both where the picture lands and which half of it is drawn there. Pixels the widget leaves
 * unpainted keep alpha zero, which is how "nothing drawn here" is checked. The expected rect in
 * pictureDrawnAtPreviewRect comes from disc::PreviewRect, so the box must place its picture
 * exactly as that function does.
 */
#include "picture/PreviewLayout.h"
#include "qt/PictureBox.h"
#include "qt/ShapeBox.h"

#include <QPainter>
// Mouse events go through the window, as real ones do: hit-testing, grabs, double clicks.
#define QTEST_QPA_MOUSE_HANDLING
#include <QSignalSpy>
#include <QTest>

using disc::PictureBox;
using disc::ShapeBox;

namespace {

const QColor kLeft(Qt::red);
const QColor kRight(Qt::blue);

// Left half red, right half blue: shows both where the picture lands and which part of it.
QImage HalvesImage(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    // For an odd width the right half takes the extra column: w = 5 gives red columns 0..1 and
    // blue columns 2..4.
    painter.fillRect(0, 0, w / 2, h, kLeft);
    painter.fillRect(w / 2, 0, w - w / 2, h, kRight);
    return image;
}

// What the widget itself paints, on a transparent image (grab() would fill the background).
QImage Painted(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Passing only DrawChildren leaves out DrawWindowBackground, so any pixel with alpha above
    // zero was painted by the widget itself.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Transparent(const QImage& image, int x, int y) {
    return qAlpha(image.pixel(x, y)) == 0;
}

} // namespace

// Each private slot runs as one test, in order of declaration; a slot ending in _data feeds rows
// to the slot of the same name, which then runs once per row.
class PictureShapeTest : public QObject {
    Q_OBJECT

  private slots:
    void pictureDrawnAtPreviewRect_data();
    void pictureDrawnAtPreviewRect();
    void oversizedPictureIsCutOffOnBothSides();
    void uncentredPictureStartsTopLeft();
    void emptyPictureDrawsNothing();
    void autoSizeTakesPictureSize();
    void pictureClicks();
    void shapeOutlineIsInside();
    void shapeTakesTheMouseItself();
};

// Rows mix a picture smaller than the 292 x 217 box with larger ones, one of them taller than
// wide, under different stretch and proportional settings.
void PictureShapeTest::pictureDrawnAtPreviewRect_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<bool>("proportional");
    QTest::newRow("small plain") << QSize(100, 50) << false << false;
    QTest::newRow("small stretched") << QSize(100, 50) << true << false;
    QTest::newRow("small stretched proportional") << QSize(100, 50) << true << true;
    QTest::newRow("large proportional") << QSize(640, 480) << false << true;
    QTest::newRow("portrait proportional") << QSize(300, 600) << false << true;
}

void PictureShapeTest::pictureDrawnAtPreviewRect() {
    QFETCH(QSize, picture);
    QFETCH(bool, stretch);
    QFETCH(bool, proportional);
    PictureBox box;
    box.resize(292, 217);
    box.setCenter(true);
    box.setStretch(stretch);
    box.setProportional(proportional);
    box.setImage(HalvesImage(picture.width(), picture.height()));

    // PreviewRect gets the same box size and flags as the box, so any difference between the two
    // rects fails the row.
    const disc::Rect r =
        disc::PreviewRect(292, 217, picture.width(), picture.height(), stretch, proportional);
    QCOMPARE(box.pictureRect(), QRect(r.x, r.y, r.w, r.h));
    const QImage image = Painted(box);
    const int midY = r.y + r.h / 2;
    // Samples sit two pixels inside the rect's left edge and three inside its right edge, clear of
    // the boundary columns, on the middle row so both halves are read at the same height.
    QCOMPARE(QColor(image.pixel(r.x + 2, midY)), kLeft);
    QCOMPARE(QColor(image.pixel(r.x + r.w - 3, midY)), kRight);
    // These checks run only when the rect is inset; with r.x or r.y at zero, the pixel before the
    // rect would lie outside the image.
    if (r.x > 0) {
        QVERIFY(Transparent(image, r.x - 1, midY));
        QVERIFY(Transparent(image, r.x + r.w, midY));
    }
    if (r.y > 0) {
        QVERIFY(Transparent(image, r.x + 2, r.y - 1));
        QVERIFY(Transparent(image, r.x + 2, r.y + r.h));
    }
}

void PictureShapeTest::oversizedPictureIsCutOffOnBothSides() {
    PictureBox box;
    box.resize(292, 217);
    box.setCenter(true);
    box.setImage(HalvesImage(640, 480)); // drawn at (-174, -131): image x 320 is box x 146
    const QImage image = Painted(box);
    // Column 145 shows image column 319, the last red one, and column 146 the first blue one, so
    // the picture is cut by the same amount on the left and the right.
    QCOMPARE(QColor(image.pixel(145, 100)), kLeft);
    QCOMPARE(QColor(image.pixel(146, 100)), kRight);
    // Painted corners show the picture covers the whole box rather than being shrunk into it.
    QVERIFY(!Transparent(image, 0, 0));
    QVERIFY(!Transparent(image, 291, 216));
}

void PictureShapeTest::uncentredPictureStartsTopLeft() {
    PictureBox box;
    box.resize(292, 217);
    box.setImage(HalvesImage(100, 50));
    // Without setCenter the picture keeps its own size at the origin, so column 100 is the first
    // one past it.
    QCOMPARE(box.pictureRect(), QRect(0, 0, 100, 50));
    const QImage image = Painted(box);
    QCOMPARE(QColor(image.pixel(0, 0)), kLeft);
    QVERIFY(Transparent(image, 100, 0));
}

void PictureShapeTest::emptyPictureDrawsNothing() {
    PictureBox box;
    box.resize(50, 40);
    box.setCenter(true);
    box.setStretch(true);
    box.setImage(HalvesImage(10, 10));
    // Clearing after an image was set, with centring and stretching on, must leave every one of
    // the 50 x 40 pixels unpainted.
    box.clear();
    const QImage image = Painted(box);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY(Transparent(image, x, y));
        }
    }
}

void PictureShapeTest::autoSizeTakesPictureSize() {
    PictureBox box;
    box.resize(300, 300);
    box.setCenter(true);
    box.setStretch(true);
    box.setAutoSize(true);
    box.setImage(HalvesImage(120, 90));
    // Auto size overrides the earlier 300 x 300 resize, and with the box the same size as the
    // picture, the rect fills it exactly.
    QCOMPARE(box.size(), QSize(120, 90));
    QCOMPARE(box.pictureRect(), QRect(0, 0, 120, 90));
    const QImage image = Painted(box);
    QCOMPARE(QColor(image.pixel(0, 0)), kLeft);
    QCOMPARE(QColor(image.pixel(119, 89)), kRight);
}

void PictureShapeTest::pictureClicks() {
    QWidget window;
    window.resize(200, 200);
    PictureBox box(&window);
    box.setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box.focusPolicy(), Qt::NoFocus);
    QSignalSpy clicked(&box, &PictureBox::clicked);
    QSignalSpy moved(&box, &PictureBox::mouseMoved);
    // A press and release at the same point count as one click.
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 1);
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(50, 50));
    // The release at x 150 falls outside the 100 px wide box, so this press and release add no
    // click.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(150, 50));
    QCOMPARE(clicked.count(), 1);
    QTest::mouseMove(&box, QPoint(20, 20));
    // QTRY_VERIFY keeps running the event loop until the move signal arrives or the default
    // timeout passes.
    QTRY_VERIFY(moved.count() >= 1);
}

void PictureShapeTest::shapeOutlineIsInside() {
    ShapeBox shape;
    shape.resize(20, 10);
    shape.setFillColor(Qt::yellow);
    shape.setOutlineColor(Qt::blue);
    const QImage image = Painted(shape);
    // Two outline pixels on every side, fill from the third.
    for (const QPoint p : {QPoint(0, 0), QPoint(1, 1), QPoint(19, 9), QPoint(18, 8), QPoint(10, 0),
                           QPoint(10, 9), QPoint(0, 5), QPoint(19, 5)}) {
        QCOMPARE(QColor(image.pixel(p)), QColor(Qt::blue));
    }
    // The fill is checked at the third pixel in from the top-left, the third in from the
    // bottom-right, and the centre.
    for (const QPoint p : {QPoint(2, 2), QPoint(17, 7), QPoint(10, 5)}) {
        QCOMPARE(QColor(image.pixel(p)), QColor(Qt::yellow));
    }
}

// As a Windows form's shape control: what lies beneath sees no click and no move over the shape.
void PictureShapeTest::shapeTakesTheMouseItself() {
    QWidget window;
    window.resize(200, 200);
    PictureBox under(&window);
    under.setGeometry(10, 10, 100, 100);
    ShapeBox shape(&window);
    // Created after the picture box with the same geometry, the shape is the later sibling and so
    // lies on top of it.
    shape.setGeometry(10, 10, 100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicked(&under, &PictureBox::clicked);
    QSignalSpy moved(&under, &PictureBox::mouseMoved);
    // Window points from 40 to 60 fall inside both children, which cover 10..109; the events are
    // sent to the window, so it picks the widget under each point.
    QTest::mouseMove(&window, QPoint(40, 40));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(moved.count(), 0);
    // Once the shape is hidden, the same window points reach the picture box, which shows it was
    // the shape alone that kept them away.
    shape.hide();
    QTest::mouseMove(&window, QPoint(60, 60));
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 50));
    QCOMPARE(clicked.count(), 1);
    QVERIFY(moved.count() > 0);
}

QTEST_MAIN(PictureShapeTest)
#include "PictureShapeTest.moc"
