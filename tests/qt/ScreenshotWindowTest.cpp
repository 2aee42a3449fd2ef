/*
 * GoogleTest cases for ScreenshotWindow. Most build a UiDisc on disk, open a window on one of its
 * pictures, and check its size, position, title, keys and failure reports. Some open it through
 * MainWindow::openScreenshot by clicking the main window's preview. The fixture routes failure
 * messages into a vector instead of message boxes for the length of each test, so a case can
 * assert on the exact text or on there being none. FittedClientSize is checked on its own, with a
 * made-up work area and frame and no window.
 */
#include "qt/ScreenshotWindow.h"
#include "qt/FailureBoundary.h"
#include "qt/LazyPictureBox.h"
#include "qt/MainWindow.h"
#include "tests/qt/QtDisc.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace disc::test {
namespace {

class ScreenshotWindowTest : public testing::Test {
  protected:
    // The sink is set before any window exists and removed in TearDown, so every failure reported
    // during a test lands in this fixture's vector.
    void SetUp() override {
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
    // UiDisc writes foto.jpg at 640 x 480, the size the window must take.
    ScreenshotWindow w(disc.path() / "Data/Java/Data/Game01/foto.jpg");
    ShowAndActivate(w);
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(w.pictureLoaded());
    EXPECT_EQ(w.size(), QSize(640, 480));
    // frameGeometry includes the title bar and borders, so the whole window, not just its client
    // area, must sit at the screen's corner.
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w.windowTitle(), "Screenshot");
    w.resize(300, 200);
    w.showMaximized();
    // The wait lets the window system act on the resize and maximise requests before the size is
    // read again.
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
    // UiDisc never writes gone.jpg, so opening it fails.
    const auto file = disc.path() / "Data/Java/Data/Game01/gone.jpg";
    ScreenshotWindow w(file);
    ShowAndActivate(w);
    // The failure arrives through the event loop after the window shows, so QTRY_COMPARE polls for
    // it; the ASSERT that follows keeps the index below from being read on an empty vector.
    QTRY_COMPARE(failures.size(), 1u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0],
              "Cannot open file \"" + file.string() + "\". No such file or directory.");
    EXPECT_FALSE(w.pictureLoaded());
    EXPECT_TRUE(w.isVisible());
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
    // Each round's timer is destroyed at the end of the round, so it cannot fire into the next
    // one; opened reaching 20 shows the timer fired while each click was being handled and found a
    // loaded window.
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
        closer.start(5);
        QTest::mouseClick(main.preview(), Qt::LeftButton);
        // Once the click has returned, the window it opened is closed and the main window reports
        // none.
        EXPECT_EQ(main.openScreenshot(), nullptr);
    }
    EXPECT_EQ(opened, 20);
    // Equal counts of top-level widgets show no closed screenshot window was left behind.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(main.browser().State().SelectedSlot, 1);
}

// Records the window's size each time it is painted.
class PaintedSizes : public QObject {
  public:
    explicit PaintedSizes(QWidget* window) { window->installEventFilter(this); }
    std::vector<QSize> sizes;

  protected:
    // Returning false lets each paint event go on to the window, so watching it does not change
    // what it draws.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            sizes.push_back(static_cast<QWidget*>(watched)->size());
        return false;
    }
};

TEST_F(ScreenshotWindowTest, OpensAtThePictureSizeFromTheFirstFrame) {
    ScreenshotWindow w(disc.path() / "Data/Java/Data/Game01/foto.jpg");
    PaintedSizes painted(&w);
    w.show();
    // The size already matches the picture before the window is exposed; together with every
    // recorded paint size checked below, this shows no frame was drawn at another size.
    EXPECT_EQ(w.size(), QSize(640, 480)); // before the window reached the screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QTRY_VERIFY(!painted.sizes.empty());
    EXPECT_FALSE(painted.sizes.empty());
    for (const QSize& size : painted.sizes)
        EXPECT_EQ(size, QSize(640, 480));
    EXPECT_TRUE(w.pictureLoaded());
}

TEST(ScreenshotWindowSize, StaysClosableForTinyAndHugePictures) {
    // With this 5, 25, 5, 5 frame, the client can be at most 1024 - 10 = 1014 wide and 740 - 30 =
    // 710 high, the limits seen in the last three rows.
    const QRect workArea(0, 0, 1024, 740); // a 768-high screen less a 28 px panel
    const QMargins frame(5, 25, 5, 5);
    const QSize minimum = ScreenshotWindow::kMinimumClientSize;
    struct Case {
        const char* what;
        QSize picture;
        QSize client;
    } cases[] = {
        {"usual", {640, 480}, {640, 480}},
        {"one pixel", {1, 1}, minimum},
        {"narrow and tall", {16, 300}, {minimum.width(), 300}},
        {"fills the work area exactly", {1014, 710}, {1014, 710}},
        {"one pixel too wide", {1015, 100}, {1014, 100}},
        {"huge", {4000, 3000}, {1014, 710}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotWindow::FittedClientSize(c.picture, frame, workArea), c.client)
            << c.what;
    // A work area too small for anything still leaves the title bar's buttons room.
    EXPECT_EQ(ScreenshotWindow::FittedClientSize({4000, 3000}, frame, QRect(0, 0, 100, 30)),
              minimum);
}

TEST_F(ScreenshotWindowTest, AHugePictureIsCutAtTheWorkArea) {
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    // The picture is written 300 px wider and 200 px higher than the real screen's work area, so
    // it cannot fit.
    disc.WriteJpeg("Data/huge.jpg", workArea.width() + 300, workArea.height() + 200, Qt::gray);
    ScreenshotWindow w(disc.path() / "Data/huge.jpg");
    ShowAndActivate(w);
    EXPECT_TRUE(w.pictureLoaded());
    EXPECT_TRUE(workArea.contains(w.frameGeometry())) << "frame outside the work area";
    // The picture keeps its own size at the top-left; the window shows its top-left part.
    EXPECT_EQ(w.pictureBox()->geometry(),
              QRect(0, 0, workArea.width() + 300, workArea.height() + 200));
}

TEST_F(ScreenshotWindowTest, EscapeClosesItAndOtherKeysDoNot) {
    ScreenshotWindow w(disc.path() / "Data/Java/Data/Game01/foto.jpg");
    ShowAndActivate(w);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Q, Qt::Key_Down}) {
        QTest::keyClick(&w, key);
        EXPECT_TRUE(w.isVisible()) << key;
    }
    // Escape with Shift held leaves the window open; only plain Escape closes it, as a rejected
    // dialog.
    QTest::keyClick(&w, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(w.isVisible());
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.result(), QDialog::Rejected);
}

TEST_F(ScreenshotWindowTest, BelongsToTheMainWindowAndComesBackWithIt) {
    FakeOpener opener;
    MainWindow main(disc.path(), opener);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    bool checked = false;
    // The zero-delay timer runs inside the click's handling, once the window is open; checked
    // shows it ran to the end, since an ASSERT inside the lambda would end only the lambda.
    QTimer::singleShot(0, &main, [&] {
        ScreenshotWindow* shot = main.openScreenshot();
        ASSERT_NE(shot, nullptr);
        ASSERT_NE(shot->windowHandle(), nullptr);
        // The screenshot window's native window is transient for the main window's.
        EXPECT_EQ(shot->windowHandle()->transientParent(), main.windowHandle());
        EXPECT_FALSE(shot->windowIcon().isNull());
        // Minimised on its own, it takes the main window along; restoring that brings it back.
        shot->showMinimized();
        QTRY_VERIFY(main.isMinimized());
        EXPECT_TRUE(main.isMinimized());
        main.showNormal();
        QTRY_VERIFY(!shot->isMinimized());
        EXPECT_FALSE(shot->isMinimized());
        EXPECT_TRUE(shot->isVisible());
        checked = true;
        shot->close();
    });
    QTest::mouseClick(main.preview(), Qt::LeftButton);
    EXPECT_TRUE(checked);
    EXPECT_EQ(main.openScreenshot(), nullptr);
}

} // namespace
} // namespace disc::test
