/*
 * Connects the main window to Qt's accessibility layer and keeps a screen reader told of what
 * handled events change. A factory hands out an AccessibleWindow for the window itself, and an
 * AccessibleList or AccessibleControl for widgets the window's frame maps to a layout node; other
 * objects get nothing here, so Qt's defaults apply. ForgetEarlyAccessibleInterfaces drops
 * interfaces Qt cached before the factory could recognise the controls, so that they are made
 * again. MainWindowAnnouncer holds the last state told to a reader, only while one listens, and
 * after each handled event compares it with the browser's state, sending selection events for the
 * menu entry, sub-item and list row that moved.
 */
#include "qt/MainWindowAccessible.h"

#include "qt/Accessibility.h"
#include "qt/AccessibleList.h"
#include "qt/ListControl.h"
#include "qt/MainWindow.h"

namespace disc {

namespace {

// The widget's node, and with it its role, comes from the frame found for the widget; a widget
// with no frame or no node gets no interface from this factory.
QAccessibleInterface* MainWindowFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (auto* window = qobject_cast<MainWindow*>(widget))
        return new AccessibleWindow(window);
    AccessibleWindow* frame = AccessibleWindow::of(widget);
    const layout::AccessibleNode* node = frame ? frame->nodeOf(widget) : nullptr;
    if (!node)
        return nullptr;
    if (node->role == layout::AccessibleRole::List)
        return new AccessibleList(widget, *node);
    return new AccessibleControl(widget, *node);
}

// A child of -1 makes the event concern the object itself; a row index aims it at that child, as
// the list's selection events do.
void Send(QObject* object, QAccessible::Event type, int child = -1) {
    QAccessibleEvent event(object, type);
    if (child >= 0)
        event.setChild(child);
    TellScreenReader(event);
}

// The selected one of a group moved: from `before` to `now`.
void SendSelectionMoved(QWidget* before, QWidget* now) {
    Send(before, QAccessible::SelectionRemove);
    Send(now, QAccessible::Selection);
}

} // namespace

void InstallMainWindowAccessibility() {
    // The function-local static runs the lambda once, so repeated calls install the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(&MainWindowFactory);
        return true;
    }();
    (void)installed;
}

void ForgetEarlyAccessibleInterfaces(MainWindow& window) {
    if (!ScreenReaderListening())
        return;
    auto forget = [](QAccessibleInterface* early) {
        if (early)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    };
    // Qt caches one interface per object; if the cached one for the window is not an
    // AccessibleWindow, it is deleted and queried again so the factory can make one.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&window);
    if (!dynamic_cast<AccessibleWindow*>(frame)) {
        forget(frame);
        frame = QAccessible::queryAccessibleInterface(&window);
    }
    auto* accessibleWindow = dynamic_cast<AccessibleWindow*>(frame);
    if (!accessibleWindow)
        return;
    // For each node's widget whose cached interface is not an AccessibleControl, that interface is
    // dropped, and the next query builds it from the node.
    for (const layout::AccessibleNode& node : layout::AccessibleNodes()) {
        QWidget* widget = accessibleWindow->widgetOf(node);
        if (widget &&
            !dynamic_cast<AccessibleControl*>(QAccessible::queryAccessibleInterface(widget)))
            forget(QAccessible::queryAccessibleInterface(widget));
    }
}

MainWindowAnnouncer::MainWindowAnnouncer(MainWindow& window) : window_(window) {
    QAccessible::installActivationObserver(this);
    // Starts in step with the current listening state, since a reader already running may send no
    // activation change.
    accessibilityActiveChanged(ScreenReaderListening());
}

MainWindowAnnouncer::~MainWindowAnnouncer() {
    QAccessible::removeActivationObserver(this);
}

void MainWindowAnnouncer::accessibilityActiveChanged(bool active) {
    if (active)
        last_ = layout::AccessibleState::Of(window_.browser());
    else
        last_.reset();
}

void MainWindowAnnouncer::announceChanges() {
    // Nothing is sent while no reader listens (last_ empty), nor when the state is unchanged.
    if (!last_)
        return;
    const layout::AccessibleState now = layout::AccessibleState::Of(window_.browser());
    if (*last_ == now)
        return;
    const layout::AccessibleState before = *last_;
    last_ = now;

    // Each group tells of the old entry losing the selection before the new one gaining it.
    if (now.menu != before.menu)
        SendSelectionMoved(window_.control(MenuControl(before.menu)),
                           window_.control(MenuControl(now.menu)));
    if (now.subItem != before.subItem)
        SendSelectionMoved(window_.control(SubItemControl(before.subItem)),
                           window_.control(SubItemControl(now.subItem)));

    ListControl* list = window_.listControl();
    const bool otherItems = now.OtherItemsThan(before);
    // A changed set of items makes the list's children stale, so its interface is reset and no
    // removal is sent for a row that may no longer exist.
    if (otherItems) {
        if (auto* accessibleList =
                dynamic_cast<AccessibleList*>(QAccessible::queryAccessibleInterface(list)))
            accessibleList->reset();
    }
    if (!otherItems && now.currentRow == before.currentRow)
        return;
    if (!otherItems)
        Send(list, QAccessible::SelectionRemove, before.currentRow);
    // An empty list has no row to select, but the focused item is still announced.
    if (now.itemCount > 0)
        Send(list, QAccessible::Selection, now.currentRow);
    list->announceFocusedItem();
}

} // namespace disc
