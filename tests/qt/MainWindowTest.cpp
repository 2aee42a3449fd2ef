/*
 * Drives a real MainWindow over the UiDisc fixture through keys, clicks, moves, wheel events and
 * its timers, and checks captions, highlight colours, geometry, hover markers, blinking and modal
 * windows. Failures go to a per-test sink that records each message in a vector, so every test can
 * assert exactly which reports were made and how many. Show builds the window and waits until it
 * is the active window before a test touches it. Tests that need the application loop queue their
 * actions on timers and then call QApplication::exec, which keeps running until the window closes.
 */
#include "qt/MainWindow.h"
#include "qt/CaptionLabel.h"
#include "qt/FailureBoundary.h"
#include "qt/LazyPictureBox.h"
#include "qt/ListControl.h"
#include "qt/SkinScrollBar.h"
#include "tests/qt/QtDisc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace disc::test {
namespace {

class MainWindowTest : public testing::Test {
  protected:
    void SetUp() override {
        // Every failure report during the test is appended to the vector instead of reaching the
        // real sink.
        SetFailureSinkForTesting([this](const std::string& m) { failures.push_back(m); });
    }
    void TearDown() override {
        // The window is destroyed before the sink is cleared, so anything it reports while being
        // torn down still lands in the vector.
        window.reset();
        SetFailureSinkForTesting(nullptr);
    }

    MainWindow& Show() {
        window = std::make_unique<MainWindow>(disc.path(), opener);
        window->show();
        window->activateWindow();
        // EXPECT rather than ASSERT because this helper returns a reference; a test goes on even
        // if activation timed out.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    QString Caption(Control c) const { return window->label(c)->caption(); }
    static QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
    // Returns 0 when no slot carries the highlight colour, n when exactly slot n does, and -1 when
    // two or more do; with slots 2 and 5 lit, found goes 0, 2, then -1 and stays -1.
    int HighlightedSlot() const {
        int found = 0;
        for (int n = 1; n <= kSlotCount; ++n) {
            if (window->label(SlotControl(n))->textColor() == QColor(0xFB, 0xC5, 0x06))
                found = found ? -1 : n;
        }
        return found;
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Keys are sent straight to the list control, whichever widget has focus.
        QTest::keyClick(window->listControl(), static_cast<Qt::Key>(key), modifiers);
    }

    UiDisc disc;
    FakeOpener opener;
    std::vector<std::string> failures;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, StartsUpOnFirstActivation) {
    MainWindow& w = Show();
    EXPECT_TRUE(w.startupDone());
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(w.geometry().size(), QSize(800, 600));
    EXPECT_EQ(Caption(MenuControl(1)), Text("Java"));
    EXPECT_EQ(Caption(MenuControl(2)), Text("Мелодии"));
    EXPECT_EQ(Caption(MenuControl(3)), Text("Картинки"));
    EXPECT_EQ(Caption(MenuControl(4)), QString());
    EXPECT_EQ(Caption(SlotControl(1)), Text("Игра 01"));
    EXPECT_EQ(HighlightedSlot(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w.listControl());
    EXPECT_TRUE(w.listScrollBar()->isVisibleTo(&w));
    // The keyboard list control is present but zero wide, so it takes keys without taking room.
    EXPECT_EQ(w.control(Control::KeyboardList)->width(), 0);
    // Sub-items sit 20 pixels after the measured width of the one before.
    EXPECT_EQ(w.control(SubItemControl(1))->x(), 192);
    for (int k = 2; k <= kSubItemCount; ++k) {
        QWidget* previous = w.control(SubItemControl(k - 1));
        EXPECT_EQ(w.control(SubItemControl(k))->x(), previous->x() + previous->width() + 20);
    }
    // The widths follow each caption's text, so a longer second caption gives a wider second
    // sub-item.
    EXPECT_GT(w.control(SubItemControl(2))->width(), w.control(SubItemControl(1))->width());
}

TEST_F(MainWindowTest, LaterActivationsChangeNothing) {
    MainWindow& w = Show();
    Key(Qt::Key_Down);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Returning to the window keeps the selection moved by the Down key, so reactivation does not
    // restart the browser.
    EXPECT_EQ(HighlightedSlot(), 2);
    EXPECT_EQ(w.browser().List().CurrentRow(), 1);
}

TEST_F(MainWindowTest, AFailedStartUpReportsOnceAndKeepsTheWindow) {
    // Without the soft catalogue file, start-up fails and the window keeps its stored captions.
    std::filesystem::remove(disc.path() / "DB/dbsoft.mob");
    MainWindow& w = Show();
    // Lets the event loop run until the report arrives; the ASSERT then stops the test before
    // failures[0] is read if it never came.
    QTRY_COMPARE(failures.size(), 1u);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "File not found.");
    // The stored captions: each control of a numbered family shows its own name.
    struct Family {
        const char* name;
        Control (*control)(int);
        int count;
    } families[] = {
        {"Menu", &MenuControl, kMenuCount},
        {"ppunkt", &SubItemControl, kSubItemCount},
        {"Label", &SlotControl, kSlotCount},
    };
    for (const Family& f : families) {
        for (int i = 1; i <= f.count; ++i)
            EXPECT_EQ(Caption(f.control(i)), Text(f.name) + QString::number(i));
    }
    EXPECT_EQ(Caption(Control::Description), Text("LabelAbout"));
    EXPECT_TRUE(w.isVisible());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Still one report after a second activation: start-up is not tried again.
    EXPECT_EQ(failures.size(), 1u);
}

// Records what a control showed the first time it was painted.
class FirstPaintRecorder : public QObject {
  public:
    // Must be built before the window is shown, or the first paint event goes by unseen.
    explicit FirstPaintRecorder(CaptionLabel* label) : label_(label) {
        label->installEventFilter(this);
    }
    std::optional<QString> caption;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !caption)
            caption = label_->caption();
        // Returning false lets the paint event reach the label, so the recorder only watches.
        return false;
    }

  private:
    CaptionLabel* label_;
};

TEST_F(MainWindowTest, TheFirstFrameAlreadyShowsTheCatalogue) {
    // Built directly rather than through Show so the recorders can be installed before the first
    // show.
    window = std::make_unique<MainWindow>(disc.path(), opener);
    FirstPaintRecorder menu(window->label(MenuControl(1)));
    FirstPaintRecorder subItem(window->label(SubItemControl(1)));
    FirstPaintRecorder slot(window->label(SlotControl(1)));
    window->show();
    EXPECT_TRUE(window->startupDone()); // before anything reached the screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // QTRY_VERIFY spins the event loop until all three labels have painted; the ASSERT keeps the
    // dereferences below from touching an empty optional if it timed out.
    QTRY_VERIFY(menu.caption && subItem.caption && slot.caption);
    ASSERT_TRUE(menu.caption && subItem.caption && slot.caption);
    EXPECT_EQ(*menu.caption, Text("Java"));
    EXPECT_EQ(*subItem.caption, Text("Игры"));
    EXPECT_EQ(*slot.caption, Text("Игра 01"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), window->listControl());
    EXPECT_TRUE(failures.empty());
}

TEST_F(MainWindowTest, KeysMoveTheSelectionAndEnterOpens) {
    Show();
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    EXPECT_EQ(HighlightedSlot(), 3);
    Key(Qt::Key_Return);
    // Two Downs from row 0 reach the third item, whose data path the opener receives in backslash
    // form.
    EXPECT_EQ(opener.opened, std::vector<std::string>{".\\Data\\Java\\Data\\Game03"});
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->listControl());
}

TEST_F(MainWindowTest, ADamagedPreviewIsReportedAndTheSelectionStaysBehind) {
    MainWindow& w = Show();
    // Slot 4's preview is damaged: the first click reports the JPEG error and leaves slot 1
    // selected.
    QTest::mouseClick(w.control(SlotControl(4)), Qt::LeftButton);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0], "JPEG error #53.");
    EXPECT_EQ(HighlightedSlot(), 1);
    EXPECT_EQ(Caption(Control::Description), Text("Описание 01"));
    // A second click on the same slot reports nothing new and does select it, so a damaged preview
    // is reported once only.
    QTest::mouseClick(w.control(SlotControl(4)), Qt::LeftButton);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(HighlightedSlot(), 4);
}

TEST_F(MainWindowTest, MenuPressWithAnyButtonAndSubItemsWithTheLeftOnly) {
    MainWindow& w = Show();
    // Menus answer a press with any button, here the right one.
    QTest::mousePress(w.control(MenuControl(2)), Qt::RightButton);
    EXPECT_EQ(w.browser().State().CurrentSection, 4);
    EXPECT_EQ(Caption(SubItemControl(1)), Text("Классика"));
    EXPECT_TRUE(w.preview()->stretch());
    EXPECT_EQ(Caption(Control::Description), Text("О мелодиях"));
    // A right click on a sub-item leaves the section as it was; only the left click below switches
    // it.
    QTest::mouseClick(w.control(SubItemControl(2)), Qt::RightButton);
    EXPECT_EQ(w.browser().State().CurrentSection, 4);
    QTest::mouseClick(w.control(SubItemControl(2)), Qt::LeftButton);
    EXPECT_EQ(w.browser().State().CurrentSection, 5);
    // Menu 4 has no captions in this disc: empty sub-items after the first take no room.
    QTest::mousePress(w.control(MenuControl(4)), Qt::LeftButton);
    // An empty sub-item after the first collapses to zero width, while the first keeps a width.
    EXPECT_EQ(w.control(SubItemControl(2))->width(), 0);
    EXPECT_GT(w.control(SubItemControl(1))->width(), 0);
}

TEST_F(MainWindowTest, HoverMarkersLightOverCaptionsAndGoOutOverPlates) {
    MainWindow& w = Show();
    QTest::mouseMove(w.control(MenuControl(3)), QPoint(3, 3));
    EXPECT_TRUE(w.control(MarkerControl(3))->isVisibleTo(&w));
    QTest::mouseMove(w.roleWidget(layout::Role::Plate, 5), QPoint(100, 10));
    EXPECT_FALSE(w.control(MarkerControl(3))->isVisibleTo(&w));
    EXPECT_TRUE(w.control(MarkerControl(1))->isVisibleTo(&w));
}

// The frames and the tab bar lie over the content background, but a move over them is theirs:
// a lit marker stays lit until the pointer reaches the background or a plate.
TEST_F(MainWindowTest, MovesOverTheFramesAndTheTabBarChangeNoMarker) {
    MainWindow& w = Show();
    struct Place {
        const char* what;
        QWidget* widget;
        QPoint at; // an empty part, clear of slots, pictures and captions
    };
    const Place places[] = {
        {"list frame", w.control(Control::ListFrame), QPoint(150, 430)},
        {"preview frame", w.control(Control::PreviewFrame), QPoint(1, 1)},
        {"description frame", w.control(Control::DescriptionFrame), QPoint(1, 100)},
        {"tab bar", w.roleWidget(layout::Role::TabBar), QPoint(590, 11)},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.what);
        // Each place is tested starting from a lit marker 3.
        QTest::mouseMove(w.control(MenuControl(3)), QPoint(3, 3));
        ASSERT_TRUE(w.control(MarkerControl(3))->isVisibleTo(&w));
        QTest::mouseMove(place.widget, place.at);
        // Confirms the point hits the frame or tab bar itself and not a child lying over it.
        EXPECT_EQ(w.childAt(place.widget->mapTo(&w, place.at)), place.widget);
        EXPECT_TRUE(w.control(MarkerControl(3))->isVisibleTo(&w));
        QTest::mouseMove(w.roleWidget(layout::Role::ContentBackground), QPoint(150, 300));
        EXPECT_FALSE(w.control(MarkerControl(3))->isVisibleTo(&w));
    }
}

TEST_F(MainWindowTest, SubItemsBlinkUntilThePointerFirstCrossesThem) {
    MainWindow& w = Show();
    const QColor dark(0x11, 0x6C, 0xC1), light(0xA9, 0xC4, 0xE0);
    auto colour = [&] { return w.label(SubItemControl(3))->textColor(); };
    EXPECT_EQ(colour(), dark);
    // Each wait allows 1.5 s, enough for one half-second phase plus load; light then dark is one
    // full blink.
    QTRY_COMPARE_WITH_TIMEOUT(colour(), light, 1500);
    QTRY_COMPARE_WITH_TIMEOUT(colour(), dark, 1500);
    QTest::mouseMove(w.control(SubItemControl(1)), QPoint(2, 2));
    EXPECT_EQ(colour(), dark);
    // Crossing a sub-item stops both blink timers, not only the current phase.
    EXPECT_FALSE(w.toLightTimer().isActive());
    EXPECT_FALSE(w.toDarkTimer().isActive());
    // Longer than a full light-and-dark cycle, so a blink that resumed would show here.
    QTest::qWait(1100);
    EXPECT_EQ(colour(), dark);
}

// A phase may end late under load but never early: coarse timers end them up to 25 ms soon.
// The two timers' first ticks fall together; the phases alternate from the second on.
TEST_F(MainWindowTest, BlinkPhasesLastTheirFullHalfSecond) {
    MainWindow& w = Show();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> changes;
    auto record = [&] { changes.push_back(clock.nsecsElapsed()); };
    // The recorder is connected after the window's own handlers, so it timestamps each phase
    // change as it happens.
    QObject::connect(&w.toLightTimer(), &QTimer::timeout, &w, record);
    QObject::connect(&w.toDarkTimer(), &QTimer::timeout, &w, record);
    QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 6, 10000);
    EXPECT_GE(changes.size(), 6u);
    // 499,500,000 ns is half a second less half a millisecond of measuring slack.
    for (size_t i = 2; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], 499'500'000) << "phase " << i;
}

TEST_F(MainWindowTest, WheelMovesTheListWhereverThePointerIs) {
    MainWindow& w = Show();
    QWidget* target = w.control(Control::Preview);
    // An angle delta of -120 is one notch downward, sent to the preview rather than to the list.
    QWheelEvent down(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &down);
    EXPECT_EQ(w.browser().List().CurrentRow(), 1);
    EXPECT_EQ(HighlightedSlot(), 2);
}

TEST_F(MainWindowTest, ClosingEndsTheEventLoopWithStatusZero) {
    MainWindow& w = Show();
    // Queued with a zero timer so the click runs inside the loop started by exec below; clicked
    // before exec, the loop would start after the window had already closed.
    QTimer::singleShot(0, w.roleWidget(layout::Role::CloseArea), [&w] {
        QTest::mouseClick(w.roleWidget(layout::Role::CloseArea), Qt::LeftButton);
    });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, AQuitWhileTheErrorBoxIsOpenClosesItFirst) {
    // Replaces the recording sink set in SetUp, so the failed start-up opens the real modal box.
    SetFailureSinkForTesting(nullptr); // the real, modal error box
    std::filesystem::remove(disc.path() / "DB/dbsoft.mob");
    window = std::make_unique<MainWindow>(disc.path(), opener);
    MainWindow& w = *window;
    bool boxSeen = false;
    QTimer closer;
    // Polls every 10 ms for a modal widget other than the window itself; once the error box
    // appears, it closes the main window while the box is still open.
    QObject::connect(&closer, &QTimer::timeout, &w, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == &w)
            return;
        boxSeen = true;
        closer.stop();
        w.close();
    });
    closer.start(10);
    // A hang makes exec return 1, so the test fails instead of blocking.
    QTimer::singleShot(10000, &w, [] { QApplication::exit(1); }); // rather than hang
    w.show();
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(boxSeen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MainWindowTest, AQuitWhileTheScreenshotIsOpenClosesItFirst) {
    MainWindow& w = Show();
    // The click runs the screenshot window's own modal loop, so the 300 ms timer below fires
    // inside that nested loop.
    QTimer::singleShot(0, &w, [&w] {
        QTest::mouseClick(w.preview(), Qt::LeftButton); // runs the modal window
    });
    QTimer::singleShot(300, &w, [&w] {
        EXPECT_NE(w.openScreenshot(), nullptr);
        w.close();
    });
    EXPECT_EQ(QApplication::exec(), 0);
    // Once exec returns, the window no longer holds a screenshot window.
    EXPECT_EQ(w.openScreenshot(), nullptr);
}

} // namespace
} // namespace disc::test

namespace disc::test {
namespace {

TEST_F(MainWindowTest, PreviewShowsTheHandOnlyOverAnEnlargedPicture) {
    MainWindow& w = Show();
    QTest::mouseMove(w.preview(), QPoint(100, 100));
    EXPECT_EQ(w.preview()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w.browser().State().ShotFileName, ".\\Data\\Java\\Data\\Game01\\foto.jpg");
    Key(Qt::Key_Down);
    // Item 3 has a preview picture but no enlarged one, so the hand cursor must not appear.
    Key(Qt::Key_Down); // item 3: a preview, no enlarged picture
    ASSERT_TRUE(w.preview()->isVisibleTo(&w));
    QTest::mouseMove(w.preview(), QPoint(120, 90));
    EXPECT_EQ(w.preview()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(w.preview(), Qt::LeftButton);
    // A click on such a preview opens no screenshot window and reports no failure.
    EXPECT_EQ(w.openScreenshot(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(MainWindowTest, OnlyTheHeaderStripDragsTheWindow) {
    MainWindow& w = Show();
    const QPoint start = w.pos();
    // The content area and the corner piece take the press themselves.
    QTest::mousePress(w.roleWidget(layout::Role::ContentBackground), Qt::LeftButton, {},
                      QPoint(400, 300));
    QTest::mouseMove(w.roleWidget(layout::Role::ContentBackground), QPoint(450, 330));
    QTest::mouseRelease(w.roleWidget(layout::Role::ContentBackground), Qt::LeftButton, {},
                        QPoint(450, 330));
    EXPECT_EQ(w.pos(), start);
    // The header strip moves it.
    QTest::mousePress(&w, Qt::LeftButton, {}, QPoint(400, 60));
    QTest::mouseMove(&w, QPoint(430, 80));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, QPoint(430, 80));
    // The window moves by exactly the drag's offset, (430, 80) minus (400, 60).
    EXPECT_EQ(w.pos(), start + QPoint(30, 20));
}

TEST_F(MainWindowTest, AClickOnTheHeaderStripLeavesTheWindowAndTheKeysAlone) {
    MainWindow& w = Show();
    const QPoint start = w.pos();
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(400, 60));
    // A press and release already ended, so this move alone must not drag.
    QTest::mouseMove(&w, QPoint(460, 90)); // no button held: the window stays
    EXPECT_EQ(w.pos(), start);
    EXPECT_EQ(QApplication::focusWidget(), w.listControl());
    Key(Qt::Key_Down);
    // The click did not take focus from the list: Down still moves the selection from row 0 to 1.
    EXPECT_EQ(w.browser().List().CurrentRow(), 1);
}

} // namespace
} // namespace disc::test
