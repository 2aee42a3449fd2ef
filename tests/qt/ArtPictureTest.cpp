#include "qt/ArtPicture.h"
#include "artwork/Artwork.h"

#include <QTest>

using disc::ArtPicture;
namespace artwork = disc::artwork;

// A piece of the background drawn by an artwork control: what is exposed, and only that,
// comes out as those pixels of the background, wherever the piece starts.
class ArtPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void exposedPartsShowTheirPixelsOfThePicture_data();
    void exposedPartsShowTheirPixelsOfThePicture();
};

void ArtPictureTest::exposedPartsShowTheirPixelsOfThePicture_data() {
    QTest::addColumn<QRect>("piece");   // of the background, in window coordinates
    QTest::addColumn<QRect>("exposed"); // in the control's coordinates
    QTest::newRow("corner, whole")
        << artwork::kCornerRect << QRect(QPoint(), artwork::kCornerRect.size());
    QTest::newRow("corner, inner part") << artwork::kCornerRect << QRect(9, 4, 20, 30);
    QTest::newRow("content, a slot's strip")
        << artwork::kContentBackgroundRect << QRect(190, 38, 290, 15);
    QTest::newRow("window, emblem")
        << QRect(QPoint(), artwork::kWindowSize) << QRect(0, 540, 184, 60);
}

void ArtPictureTest::exposedPartsShowTheirPixelsOfThePicture() {
    QFETCH(QRect, piece);
    QFETCH(QRect, exposed);
    ArtPicture picture(&artwork::DrawBackground, piece.topLeft(), nullptr);
    picture.resize(piece.size());

    QImage drawn(piece.size(), QImage::Format_RGB32);
    drawn.fill(Qt::magenta);
    picture.render(&drawn, exposed.topLeft(), QRegion(exposed));

    const QImage background = artwork::BackgroundImage(1);
    const QImage expected = background.copy(exposed.translated(piece.topLeft()));
    QCOMPARE(drawn.copy(exposed), expected);
    // Nothing outside the exposed part is touched.
    if (exposed.left() > 0)
        QCOMPARE(drawn.pixelColor(exposed.left() - 1, exposed.top()), QColor(Qt::magenta));
}

QTEST_MAIN(ArtPictureTest)
#include "ArtPictureTest.moc"
