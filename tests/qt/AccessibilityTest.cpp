#include "qt/Accessibility.h"
#include "qt/CaptionLabel.h"
#include "qt/ListControl.h"
#include "qt/MainWindow.h"
#include "tests/qt/QtDisc.h"
#include "text/CaptionText.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <utility>

namespace disc::test {
namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// What a screen reader would be told while it listens: the events it announces.
class ScreenReader {
  public:
    struct Heard {
        QAccessible::Event type;
        QString name; // of the node the event is about
        friend bool operator==(const Heard&, const Heard&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Heard& h) {
            return out << "{" << h.type << ", " << h.name.toStdString() << "}";
        }
    };

    ScreenReader() {
        SetScreenReaderForTesting([this](QAccessibleEvent& event) { Record(event); });
    }
    ~ScreenReader() { SetScreenReaderForTesting(nullptr); }
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // What was heard since the last call, once the events queued so far have run.
    std::vector<Heard> take() {
        QCoreApplication::processEvents();
        return std::exchange(heard_, {});
    }
    // Whether an event told of a name change of `object`.
    bool heardNameChangeOf(const QObject* object) const {
        return std::find(renamed_.begin(), renamed_.end(), object) != renamed_.end();
    }

  private:
    void Record(QAccessibleEvent& event) {
        // As Qt does with every event: its node is looked up, made if need be.
        QAccessibleInterface* node = event.accessibleInterface();
        switch (event.type()) {
        case QAccessible::NameChanged:
            renamed_.push_back(event.object());
            break;
        case QAccessible::Focus:
        case QAccessible::Selection:
        case QAccessible::SelectionRemove:
            heard_.push_back({event.type(), node ? node->text(QAccessible::Name) : QString()});
            break;
        default:
            break;
        }
    }

    std::vector<Heard> heard_;
    std::vector<const QObject*> renamed_;
};

class AccessibilityTest : public testing::Test {
  protected:
    void TearDown() override { window.reset(); }

    MainWindow& Show() {
        window = std::make_unique<MainWindow>(disc.path(), opener);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QCoreApplication::processEvents(); // the list's item is announced after its focus
        return *window;
    }
    QAccessibleInterface* Node(QWidget* widget) const {
        return QAccessible::queryAccessibleInterface(widget);
    }
    QAccessibleInterface* List() const { return Node(window->listControl()); }
    QAccessibleInterface* Item(int row) const { return List()->child(row); }
    void Key(int key) { QTest::keyClick(window->listControl(), static_cast<Qt::Key>(key)); }
    void Press(QAccessibleInterface* node) {
        ASSERT_TRUE(node->actionInterface());
        ASSERT_EQ(node->actionInterface()->actionNames().value(0),
                  QAccessibleActionInterface::pressAction());
        node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents(); // the action runs from the event loop, as a click
    }

    UiDisc disc;
    FakeOpener opener;
    FailureCapture failures;
    std::unique_ptr<MainWindow> window;
};

struct NodeCase {
    int depth; // 1: the frame's child; 2: a group's member
    QAccessible::Role role;
    QString name;
    bool showing;
    bool selected;
    bool pressable;
};

void ExpectNode(QAccessibleInterface* node, const NodeCase& c) {
    ASSERT_NE(node, nullptr) << c.name.toStdString();
    SCOPED_TRACE(c.name.toStdString());
    EXPECT_EQ(node->role(), c.role);
    EXPECT_EQ(node->text(QAccessible::Name), c.name);
    EXPECT_EQ(!node->state().invisible && !node->state().offscreen, c.showing);
    EXPECT_EQ(node->state().selected, c.selected);
    const QStringList actions =
        node->actionInterface() ? node->actionInterface()->actionNames() : QStringList();
    EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), c.pressable);
}

TEST_F(AccessibilityTest, TheFrameHoldsTheControlsInReadingOrder) {
    MainWindow& w = Show();
    QAccessibleInterface* frame = Node(&w);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), QStringLiteral("Autorun"));

    using R = QAccessible::Role;
    // clang-format off
    const NodeCase cases[] = {
        {1, R::Heading,     Text("Всё для вашего мобильного"), true,  false, false},
        {1, R::Button,      Text("Свернуть"),     true,  false, true},
        {1, R::Button,      Text("Закрыть"),      true,  false, true},
        {1, R::MenuBar,     Text("Главное меню"), true,  false, false},
        {2, R::MenuItem,    Text("Java"),         true,  true,  true},
        {2, R::MenuItem,    Text("Мелодии"),      true,  false, true},
        {2, R::MenuItem,    Text("Картинки"),     true,  false, true},
        {2, R::MenuItem,    QString(),            false, false, false}, // the menu file ends
        {2, R::MenuItem,    QString(),            false, false, false},
        {2, R::MenuItem,    QString(),            false, false, false},
        {2, R::MenuItem,    QString(),            false, false, false},
        {1, R::PageTabList, Text("Подразделы"),   true,  false, false},
        {2, R::PageTab,     Text("Игры"),         true,  true,  true},
        {2, R::PageTab,     Text("Приложения"),   true,  false, true},
        {2, R::PageTab,     Text("Статьи"),       true,  false, true},
        {2, R::PageTab,     Text("Все статьи"),   true,  false, true},
        {1, R::List,        Text("Список"),       true,  false, false},
        {1, R::Graphic,     Text("Изображение"),  true,  false, true},
        {1, R::StaticText,  QString(),            false, false, false}, // no-screenshot text, hidden
        {1, R::StaticText,  QString(),            false, false, false}, // manuals' text: hidden, no placeholder
        {1, R::StaticText,  Text("Описание 01"),  true,  false, false},
        {1, R::Link,        Text("МобиСофт"),     true,  false, true},
    };
    // clang-format on
    std::vector<QAccessibleInterface*> inOrder;
    for (int i = 0; i < frame->childCount(); ++i) {
        QAccessibleInterface* child = frame->child(i);
        EXPECT_EQ(child->parent(), frame);
        EXPECT_EQ(frame->indexOfChild(child), i);
        inOrder.push_back(child);
        for (int k = 0; k < child->childCount(); ++k) {
            EXPECT_EQ(child->child(k)->parent(), child);
            if (child->role() != QAccessible::List)
                inOrder.push_back(child->child(k));
        }
    }
    ASSERT_EQ(inOrder.size(), std::size(cases));
    for (size_t i = 0; i < inOrder.size(); ++i)
        ExpectNode(inOrder[i], cases[i]);
    EXPECT_EQ(inOrder.back()->text(QAccessible::Description), Text("Сайт издателя"));
    // Where the nodes are: the title in the banner, the list over its frame.
    EXPECT_TRUE(w.clientArea()
                    ->rect()
                    .translated(w.clientArea()->mapToGlobal(QPoint()))
                    .contains(inOrder[0]->rect()));
    EXPECT_EQ(List()->rect().size(), w.control(Control::ListFrame)->size());
    EXPECT_EQ(frame->childAt(inOrder[1]->rect().center().x(), inOrder[1]->rect().center().y()),
              inOrder[1]);
}

TEST_F(AccessibilityTest, TheListHoldsTheSectionsItemsAndItsCurrentOne) {
    MainWindow& w = Show();
    QAccessibleInterface* list = List();
    ASSERT_EQ(list->childCount(), 30);
    for (int row : {0, 1, 8, 9, 29}) {
        SCOPED_TRACE(row);
        QAccessibleInterface* item = Item(row);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->text(QAccessible::Name),
                  Text("Игра ") + Text(UiDisc::Two(row + 1).c_str()));
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), row);
        EXPECT_EQ(Item(row), item); // one interface an item, while the list holds it
    }
    EXPECT_TRUE(Item(0)->state().selected && Item(0)->state().focused);
    EXPECT_FALSE(Item(1)->state().selected || Item(1)->state().focused);
    EXPECT_EQ(list->focusChild(), Item(0));
    // An item in a slot is where the slot is and can be clicked; one past the window is not shown.
    QWidget* slot2 = w.control(SlotControl(2));
    EXPECT_EQ(Item(1)->rect(), QRect(slot2->mapToGlobal(QPoint()), slot2->size()));
    EXPECT_EQ(list->childAt(Item(2)->rect().center().x(), Item(2)->rect().center().y()), Item(2));
    EXPECT_FALSE(Item(24)->state().offscreen);
    EXPECT_TRUE(Item(25)->state().offscreen);
    EXPECT_TRUE(Item(25)->actionInterface()->actionNames().isEmpty());

    Key(Qt::Key_Down);
    EXPECT_TRUE(Item(1)->state().selected && Item(1)->state().focused);
    EXPECT_FALSE(Item(0)->state().selected);

    // Another section: other items, the first one current.
    w.pressControl(w.control(MenuControl(2)));
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(Item(1)->text(QAccessible::Name), Text("Моцарт"));
    EXPECT_TRUE(Item(0)->state().selected);
    EXPECT_EQ(Item(2), nullptr);
}

// A NUL in a name is drawn as a mark and read as the same mark: the text a screen reader gets
// (over D-Bus on Linux) cannot carry a NUL and would end there.
TEST_F(AccessibilityTest, ANulInANameIsReadAsTheMarkItIsDrawnAs) {
    disc.dir.Write("DB/dbMIDI.mob", std::string("4@Nul [\0] end@Nul@\r\n", 20));
    MainWindow& w = Show();
    w.pressControl(w.control(MenuControl(2)));
    ASSERT_EQ(List()->childCount(), 1);
    const QString drawn = Text("Nul [") + QChar(kNulMark) + Text("] end");
    EXPECT_EQ(static_cast<CaptionLabel*>(w.control(SlotControl(1)))->displayText(), drawn);
    EXPECT_EQ(Item(0)->text(QAccessible::Name), drawn);
}

TEST_F(AccessibilityTest, MovingTheSelectionTellsAScreenReader) {
    using S = ScreenReader::Heard;
    using E = QAccessible::Event;
    ScreenReader reader;
    MainWindow& w = Show();
    // Start-up: the focus lands on the list, then on its current item.
    const auto startup = reader.take();
    ASSERT_FALSE(startup.empty());
    EXPECT_EQ(startup.back(), (S{E::Focus, Text("Игра 01")}));

    Key(Qt::Key_Down);
    EXPECT_EQ(reader.take(), (std::vector<S>{{E::SelectionRemove, Text("Игра 01")},
                                             {E::Selection, Text("Игра 02")},
                                             {E::Focus, Text("Игра 02")}}));
    // Page Down moves the window: every slot's caption changes, and none is told of, the slots
    // being read as the list's items.
    Key(Qt::Key_PageDown);
    EXPECT_EQ(reader.take(), (std::vector<S>{{E::SelectionRemove, Text("Игра 02")},
                                             {E::Selection, Text("Игра 26")},
                                             {E::Focus, Text("Игра 26")}}));
    for (int n = 1; n <= kSlotCount; ++n)
        EXPECT_FALSE(reader.heardNameChangeOf(w.control(SlotControl(n)))) << n;

    QTest::mouseClick(w.control(SlotControl(3)), Qt::LeftButton);
    EXPECT_EQ(reader.take(), (std::vector<S>{{E::SelectionRemove, Text("Игра 26")},
                                             {E::Selection, Text("Игра 08")},
                                             {E::Focus, Text("Игра 08")}}));
    Key(Qt::Key_Left); // moves nothing: nothing to tell
    EXPECT_TRUE(reader.take().empty());

    // A main menu entry's press: the entry, the sub-item and the new section's first item.
    Press(Node(w.control(MenuControl(2))));
    const std::vector<S> expected{{E::SelectionRemove, Text("Java")},
                                  {E::Selection, Text("Мелодии")},
                                  {E::Selection, Text("Бах")},
                                  {E::Focus, Text("Бах")}};
    EXPECT_EQ(reader.take(), expected);
}

TEST_F(AccessibilityTest, PressActionsDoWhatAClickDoes) {
    MainWindow& w = Show();
    Press(Node(w.control(MenuControl(2))));
    EXPECT_EQ(w.browser().State().CurrentMenu, 2);
    EXPECT_EQ(w.browser().State().CurrentSection, 4);
    EXPECT_TRUE(w.control(MarkerControl(2))->isVisible()); // lit, as by the pointer that pressed
    EXPECT_TRUE(Node(w.control(MenuControl(2)))->state().selected);
    EXPECT_FALSE(Node(w.control(MenuControl(1)))->state().selected);

    Press(Node(w.control(SubItemControl(2))));
    EXPECT_EQ(w.browser().State().CurrentSection, 5);
    EXPECT_TRUE(Node(w.control(SubItemControl(2)))->state().selected);
    EXPECT_FALSE(Node(w.control(SubItemControl(1)))->state().selected);

    Press(Node(w.control(MenuControl(1))));
    Press(Item(2));
    EXPECT_EQ(w.browser().List().CurrentRow(), 2);

    Press(Node(w.roleWidget(layout::Role::WebLink)));
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://www.example.com/"});

    Press(Node(w.roleWidget(layout::Role::CloseArea)));
    EXPECT_FALSE(w.isVisible());
}

TEST_F(AccessibilityTest, AHiddenLabelHasNoNameUntilShown) {
    MainWindow& w = Show();
    QAccessibleInterface* about = Node(w.control(Control::ManualsAboutText));
    EXPECT_EQ(about->text(QAccessible::Name), QString());
    EXPECT_TRUE(about->state().invisible);
    ScreenReader reader;
    w.pressControl(w.control(MenuControl(5)));
    EXPECT_EQ(about->text(QAccessible::Name), Text("Об инструкциях"));
    EXPECT_FALSE(about->state().invisible);
    EXPECT_TRUE(reader.heardNameChangeOf(w.control(Control::ManualsAboutText)));
}

TEST_F(AccessibilityTest, AScreenReaderListeningFromTheStartGetsTheSameNodes) {
    // Interfaces asked for while the window is built are made before its controls are known.
    ScreenReader reader;
    MainWindow& w = Show();
    EXPECT_EQ(Node(w.control(MenuControl(1)))->role(), QAccessible::MenuItem);
    EXPECT_EQ(Node(w.control(MenuControl(1)))->parent()->role(), QAccessible::MenuBar);
    EXPECT_EQ(Node(w.control(SubItemControl(1)))->role(), QAccessible::PageTab);
    EXPECT_EQ(Node(&w)->role(), QAccessible::Window);
    EXPECT_EQ(List()->childCount(), 30);
}

} // namespace
} // namespace disc::test
