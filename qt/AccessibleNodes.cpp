/*
 * Builds the main window's accessibility tree from the table AccessibleNodes(). An entry that
 * stands for a control gets the interface Qt makes for its widget, which AccessibleControl fills
 * with the entry's name, description, selection, place and press. Any other entry, drawn text or a
 * group, is an OwnNode the window registers when it is made and deletes with itself. A node's
 * parent is the entry holding its group, or the window, and its children are the entries of the
 * group it holds, all looked up on each call. Presses are queued on the window's event loop.
 */
#include "qt/AccessibleNodes.h"

#include "qt/Accessibility.h"
#include "qt/CaptionLabel.h"
#include "qt/MainWindow.h"

#include <QPointer>
#include <algorithm>

namespace disc {

namespace {

using layout::AccessibleGroup;
using layout::AccessibleNode;
using layout::AccessibleNodes;

// A node that stands for no control: drawn text, or a group of controls.
class OwnNode : public QAccessibleInterface {
  public:
    // Keeps references into the frame and into AccessibleNodes(); the frame deletes its own nodes
    // in its destructor, so both outlive it.
    OwnNode(const AccessibleWindow& frame, const AccessibleNode& node)
        : frame_(frame), node_(node) {}

    bool isValid() const override { return true; } // the frame deletes it with itself
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return frame_.window(); }
    QAccessibleInterface* parent() const override { return frame_.holderOf(node_); }
    int childCount() const override { return static_cast<int>(members().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = members();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = members();
        const auto found = std::find(all.begin(), all.end(), child);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    QAccessibleInterface* childAt(int x, int y) const override { return ChildAt(members(), x, y); }
    QString text(QAccessible::Text t) const override {
        // The table's texts are UTF-8 C strings, nullptr when it gives none; every other text kind
        // is empty.
        const char* text = t == QAccessible::Name          ? node_.name
                           : t == QAccessible::Description ? node_.description
                                                           : nullptr;
        return text ? QString::fromUtf8(text) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QtRole(node_.role); }

    QRect rect() const override {
        // A drawn-text node has its own area in client-area coordinates, mapped to the screen; a
        // group takes the union of its visible members' rects, so it is empty when none shows.
        if (!node_.holds) {
            const layout::Area& a = node_.area;
            const QWidget* client = frame_.mainWindow()->clientArea();
            return QRect(client->mapToGlobal(QPoint(a.left, a.top)), QSize(a.width, a.height));
        }
        QRect all;
        for (QAccessibleInterface* member : members()) {
            if (!member->state().invisible)
                all = all.united(member->rect());
        }
        return all;
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        // Hidden with the window, or when it covers no pixels, e.g. a group whose members are all
        // invisible.
        s.invisible = !frame_.mainWindow()->isVisible() || rect().isEmpty();
        return s;
    }

  private:
    std::vector<QAccessibleInterface*> members() const {
        // A node that holds no group has no members, and so no children.
        return node_.holds ? frame_.members(*node_.holds) : std::vector<QAccessibleInterface*>();
    }

    const AccessibleWindow& frame_;
    const AccessibleNode& node_;
};

// An entry stands for a control when it names a Control (Count meaning none) or a role the window
// maps to a widget.
bool StandsForAControl(const AccessibleNode& node) {
    return node.control != Control::Count || node.controlRole != layout::Role::None;
}

} // namespace

AccessibleWindow::AccessibleWindow(MainWindow* window) : QAccessibleWidget(window) {
    // own_ gets one id for each table entry, 0 for a control entry, so interfaceOf can index it by
    // the entry's position.
    for (const AccessibleNode& node : AccessibleNodes()) {
        QAccessible::Id own = 0;
        if (!StandsForAControl(node))
            own = QAccessible::registerAccessibleInterface(new OwnNode(*this, node));
        own_.push_back(own);
    }
}

AccessibleWindow::~AccessibleWindow() {
    // The own nodes hold references to this frame, so they are deleted by id before it goes.
    for (QAccessible::Id id : own_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
}

AccessibleWindow* AccessibleWindow::of(const QWidget* widget) {
    auto* window = qobject_cast<MainWindow*>(widget->window());
    // The cast yields nullptr when Qt's interface for the main window is not an AccessibleWindow.
    return window ? dynamic_cast<AccessibleWindow*>(QAccessible::queryAccessibleInterface(window))
                  : nullptr;
}

MainWindow* AccessibleWindow::mainWindow() const {
    return static_cast<MainWindow*>(widget());
}

const AccessibleNode* AccessibleWindow::nodeOf(const QWidget* widget) const {
    for (const AccessibleNode& node : AccessibleNodes()) {
        if (StandsForAControl(node) && widgetOf(node) == widget)
            return &node;
    }
    return nullptr;
}

QWidget* AccessibleWindow::widgetOf(const AccessibleNode& node) const {
    // Looked up each time: the window may ask before its controls are all made.
    if (node.control != Control::Count)
        return mainWindow()->control(node.control);
    if (node.controlRole != layout::Role::None)
        return mainWindow()->roleWidget(node.controlRole);
    return nullptr;
}

QAccessibleInterface* AccessibleWindow::interfaceOf(const AccessibleNode& node) const {
    // `node` must be an element of AccessibleNodes() itself, not a copy: its position in that
    // array indexes own_.
    const auto index = static_cast<size_t>(&node - AccessibleNodes().data());
    if (own_[index])
        return QAccessible::accessibleInterface(own_[index]);
    QWidget* widget = widgetOf(node);
    // nullptr while the control is not made yet.
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

QAccessibleInterface* AccessibleWindow::holderOf(const AccessibleNode& node) const {
    for (const AccessibleNode& holder : AccessibleNodes()) {
        // The first entry holding the node's group is its parent; a node whose group no entry
        // holds hangs directly under the window.
        if (holder.holds == node.group)
            return interfaceOf(holder);
    }
    return const_cast<AccessibleWindow*>(this);
}

std::vector<QAccessibleInterface*> AccessibleWindow::members(AccessibleGroup group) const {
    std::vector<QAccessibleInterface*> found;
    for (const AccessibleNode& node : AccessibleNodes()) {
        if (node.group != group)
            continue;
        // Members whose control is not made yet are left out, so counts and indices can change
        // while the window is being built.
        if (QAccessibleInterface* i = interfaceOf(node))
            found.push_back(i);
    }
    return found;
}

int AccessibleWindow::childCount() const {
    return static_cast<int>(members(AccessibleGroup::Window).size());
}

QAccessibleInterface* AccessibleWindow::child(int index) const {
    const auto all = members(AccessibleGroup::Window);
    return index >= 0 && index < static_cast<int>(all.size()) ? all[index] : nullptr;
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface* child) const {
    const auto all = members(AccessibleGroup::Window);
    const auto found = std::find(all.begin(), all.end(), child);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

QAccessibleInterface* AccessibleWindow::childAt(int x, int y) const {
    return ChildAt(members(AccessibleGroup::Window), x, y);
}

AccessibleControl::AccessibleControl(QWidget* widget, const AccessibleNode& node)
    : QAccessibleWidget(widget, QtRole(node.role)), node_(node) {}

QAccessibleInterface* AccessibleControl::parent() const {
    // The parent follows the node table when the control sits in a main window that has an
    // AccessibleWindow; otherwise Qt's widget parent.
    if (AccessibleWindow* frame = AccessibleWindow::of(widget()))
        return frame->holderOf(node_);
    return QAccessibleWidget::parent();
}

QString AccessibleControl::text(QAccessible::Text t) const {
    // A name set on the widget wins; without one, the table's name, then a caption label's drawn
    // caption, else an empty name rather than Qt's default.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        if (node_.name)
            return QString::fromUtf8(node_.name);
        if (auto* label = qobject_cast<const CaptionLabel*>(widget()))
            return AccessibleCaption(*label);
        return {};
    }
    if (t == QAccessible::Description && node_.description)
        return QString::fromUtf8(node_.description);
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleControl::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    if (auto* label = qobject_cast<const CaptionLabel*>(widget()))
        AddCaptionStates(*label, s);
    const auto* window = qobject_cast<const MainWindow*>(widget()->window());
    // Selection comes from the browser's state, and only for entries that can be selected at all.
    if (node_.selectedWhen != layout::SelectedWhen::Never && window) {
        s.selectable = true;
        s.selected = layout::IsSelected(node_, window->browser().State());
    }
    return s;
}

QRect AccessibleControl::rect() const {
    // An entry shown in another control takes that control's place on screen.
    if (node_.shownIn != Control::Count) {
        if (auto* window = qobject_cast<const MainWindow*>(widget()->window()))
            return ScreenRect(window->control(node_.shownIn));
    }
    return QAccessibleWidget::rect();
}

QStringList AccessibleControl::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // Press is listed first, and only while the control shows.
    if (node_.pressable && !state().invisible)
        names.prepend(pressAction());
    return names;
}

void AccessibleControl::doAction(const QString& action) {
    if (action == pressAction() && node_.pressable)
        QueuePress(widget());
    else
        QAccessibleWidget::doAction(action);
}

void QueuePress(QWidget* control) {
    auto* window = qobject_cast<MainWindow*>(control->window());
    if (!window)
        return;
    // Queued so the press runs after the accessibility call returns; the QPointer drops it when
    // the control is destroyed meanwhile.
    QMetaObject::invokeMethod(
        window,
        [window, target = QPointer<QWidget>(control)] {
            if (target)
                window->pressControl(target);
        },
        Qt::QueuedConnection);
}

QAccessible::Role QtRole(layout::AccessibleRole role) {
    using R = layout::AccessibleRole;
    // Text, and any value outside the listed roles, end as StaticText.
    switch (role) {
    case R::Heading:
        return QAccessible::Heading;
    case R::MenuBar:
        return QAccessible::MenuBar;
    case R::MenuItem:
        return QAccessible::MenuItem;
    case R::TabList:
        return QAccessible::PageTabList;
    case R::Tab:
        return QAccessible::PageTab;
    case R::List:
        return QAccessible::List;
    case R::Button:
        return QAccessible::Button;
    case R::Link:
        return QAccessible::Link;
    case R::Picture:
        return QAccessible::Graphic;
    case R::Text:
        break;
    }
    return QAccessible::StaticText;
}

QAccessibleInterface* ChildAt(const std::vector<QAccessibleInterface*>& children, int x, int y) {
    // The first visible child holding the point wins, in the children's order; invisible children
    // are skipped so that hidden controls catch no hit.
    for (QAccessibleInterface* child : children) {
        if (!child->state().invisible && child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

QRect ScreenRect(const QWidget* widget) {
    // The widget's whole area in global screen coordinates, the coordinates Qt's accessibility
    // rects use.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace disc
