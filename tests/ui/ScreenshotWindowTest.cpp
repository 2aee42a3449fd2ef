/*
 * Drives ScreenshotWindow on the UiDisc test tree: size and placement from a loaded JPEG, an
 * upper-case file name, a missing file, and repeated opening from MainWindow. Failures are
 * captured by the fixture, so each test can assert on the exact messages.
 */
#include "ScreenshotWindow.h"
#include "FailureBoundary.h"
#include "LazyPictureBox.h"
#include "MainWindow.h"
#include "UiDisc.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace disc::test {
namespace {

class ScreenshotWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // Collects every reported failure message; TearDown clears the sink, so later reports do
        // not reach a lambda holding this destroyed fixture.
        SetFailureSinkForTesting([this](const std::string& m) { failures.push_back(m); });
    }
    void TearDown() override { SetFailureSinkForTesting(nullptr); }

    void ShowAndActivate(ScreenshotWindow& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    UiDisc disc;
    std::vector<std::string> failures;
};

TEST_F(ScreenshotWindowTest, TakesThePictureSizeAtTheScreenCorner) {
    ScreenshotWindow w(disc.path() / "Data/Java/Data/Game01/foto.jpg");
    ShowAndActivate(w);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(w.pictureLoaded());
    EXPECT_EQ(w.size(), QSize(640, 480));
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.windowTitle(), "Screenshot");
    // A resize and then a maximise must both leave the window at the picture's 640 × 480.
    w.resize(300, 200);
    w.showMaximized();
    QTest::qWait(50);
    EXPECT_EQ(w.size(), QSize(640, 480));
}

TEST_F(ScreenshotWindowTest, CapitalisedFileNamesLoadAsJpeg) {
    const auto from = disc.path() / "Data/Java/Data/Game01/foto.jpg";
    const auto to = disc.path() / "Data/Java/Data/Game01/FOTO.JPG";
    std::filesystem::copy_file(from, to);
    ScreenshotWindow w(to);
    ShowAndActivate(w);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(w.size(), QSize(640, 480));
}

TEST_F(ScreenshotWindowTest, AVanishedFileLeavesTheWindowOpenWithoutAPicture) {
    const auto file = disc.path() / "Data/Java/Data/Game01/gone.jpg";
    ScreenshotWindow w(file);
    ShowAndActivate(w);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "Cannot open file \"" + file.string() + "\". No such file or directory.");
    EXPECT_FALSE(w.pictureLoaded());
    EXPECT_TRUE(w.isVisible());
    // Without a picture, the window falls back to its designed size.
    EXPECT_EQ(w.size(), ScreenshotWindow::kDesignedPictureSize);
}

TEST_F(ScreenshotWindowTest, ManyRequestsLeaveNoWindowsBehind) {
    FakeOpener opener;
    MainWindow main(disc.path(), opener);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    const auto before = QApplication::topLevelWidgets().size();
    int opened = 0;
    for (int i = 0; i < 20; ++i) {
        // Closes the window once it has loaded its picture.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            ScreenshotWindow* shot = main.openScreenshot();
            if (shot && shot->pictureLoaded()) {
                ++opened;
                EXPECT_EQ(shot->size(), QSize(640, 480));
                shot->close();
            }
        });
        // Started before the click and firing every 5 ms, because the check just after mouseClick
        // expects the screenshot to be gone already: the timer must close it while the click is
        // still being handled.
        closer.start(5);
        QTest::mouseClick(main.imageShot(), Qt::LeftButton);
        EXPECT_EQ(main.openScreenshot(), nullptr);
    }
    EXPECT_EQ(opened, 20);
    // topLevelWidgets also lists hidden windows, so an equal count means each closed screenshot
    // was destroyed and not merely hidden.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(main.browser().State().SelectedSlot, 1);
}

} // namespace
} // namespace disc::test
