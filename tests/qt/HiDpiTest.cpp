#include "qt/FailureBoundary.h"
#include "qt/MainWindow.h"
#include "tests/qt/QtDisc.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace disc::test {
namespace {

// Run with a scale factor of 2: twice the device pixels, the same logical coordinates.
TEST(HiDpi, TheWindowIsTwiceAsSharpWithTheSameCoordinates) {
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
    FailureCapture failures;
    UiDisc disc;
    FakeOpener opener;
    MainWindow w(disc.path(), opener);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.size(), QSize(800, 600));
    EXPECT_EQ(w.control(SlotControl(7))->pos(), QPoint(192, 149));
    const QPixmap frame = w.grab();
    EXPECT_EQ(frame.size(), QSize(1600, 1200));
    EXPECT_DOUBLE_EQ(frame.devicePixelRatio(), 2.0);
    // The banner is painted at full resolution: neighbouring device pixels of its diagonal
    // edges differ, which a 1x picture scaled up would not show as often.
    const QImage image = frame.toImage();
    int oddDiffers = 0;
    for (int x = 0; x + 1 < image.width(); x += 2) {
        if (image.pixel(x, 60) != image.pixel(x + 1, 60))
            ++oddDiffers;
    }
    EXPECT_GT(oddDiffers, 20);
    EXPECT_TRUE(failures.messages.empty());
}

} // namespace
} // namespace disc::test
