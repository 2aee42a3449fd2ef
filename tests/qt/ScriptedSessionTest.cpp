#include "qt/FailureBoundary.h"
#include "qt/LazyPictureBox.h"
#include "qt/ListControl.h"
#include "qt/MainWindow.h"
#include "qt/ScreenshotWindow.h"
#include "tests/qt/QtDisc.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace disc::test {
namespace {

// A whole session of the window as a user might run it. Under the sanitizer build the
// process then exits with LeakSanitizer checking that nothing the program owns was left.
TEST(ScriptedSession, EveryMenuPagingScreenshotsAndClose) {
    FailureCapture failures;
    UiDisc disc;
    FakeOpener opener;
    {
        MainWindow w(disc.path(), opener);
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

        for (int m = 1; m <= kMenuCount; ++m) {
            QTest::mousePress(w.control(MenuControl(m)), Qt::LeftButton);
            for (int k = 1; k <= kSubItemCount; ++k)
                QTest::mouseClick(w.control(SubItemControl(k)), Qt::LeftButton);
        }
        QTest::mousePress(w.control(MenuControl(1)), Qt::LeftButton);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(w.listControl(), Qt::Key_PageDown);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(w.listControl(), Qt::Key_PageUp);
        QTest::keyClick(w.listControl(), Qt::Key_Home, Qt::ControlModifier);

        int shown = 0;
        for (int i = 0; i < 100; ++i) {
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [&] {
                ScreenshotWindow* shot = w.openScreenshot();
                if (shot && shot->pictureLoaded()) {
                    ++shown;
                    shot->close();
                }
            });
            closer.start(1);
            QTest::mouseClick(w.preview(), Qt::LeftButton);
        }
        EXPECT_EQ(shown, 100);
        w.close();
        QApplication::processEvents();
    }
    // The damaged preview of item 4 was never selected; the session reported nothing.
    EXPECT_TRUE(failures.messages.empty());
    EXPECT_EQ(opener.opened.size(), 2u); // the pictures and video folders
}

} // namespace
} // namespace disc::test
