#pragma once

#include "browser/AccessibleLayout.h"

#include <QAccessibleWidget>
#include <vector>

namespace disc {

class MainWindow;

// The interfaces through which a screen reader reads the main window (layout::AccessibleNodes):
// the frame, the nodes that stand for a control, and those that stand for none (the banner's
// title, the groups), which the frame owns.

// The main window's frame, named by the application title. It holds the nodes in reading order,
// whatever the widgets' parents and creation order.
class AccessibleWindow : public QAccessibleWidget {
  public:
    explicit AccessibleWindow(MainWindow* window);
    ~AccessibleWindow() override;

    // The frame of the main window `widget` belongs to; nullptr for any other window.
    static AccessibleWindow* of(const QWidget* widget);

    MainWindow* mainWindow() const;
    // The node `widget` stands for; nullptr for one it does not expose.
    const layout::AccessibleNode* nodeOf(const QWidget* widget) const;
    QWidget* widgetOf(const layout::AccessibleNode& node) const;
    QAccessibleInterface* interfaceOf(const layout::AccessibleNode& node) const;
    // The node that holds `node`: a group's, or the frame.
    QAccessibleInterface* holderOf(const layout::AccessibleNode& node) const;
    std::vector<QAccessibleInterface*> members(layout::AccessibleGroup group) const;

    QAccessible::Role role() const override { return QAccessible::Window; }
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

  private:
    // By node: the interface of a node that stands for no control; 0 for the others.
    std::vector<QAccessible::Id> own_;
};

// A node that stands for a control. Its press action does what a click on the control does (a
// press, on a main menu entry), through the window's event loop.
class AccessibleControl : public QAccessibleWidget {
  public:
    AccessibleControl(QWidget* widget, const layout::AccessibleNode& node);

    QAccessibleInterface* parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  protected:
    const layout::AccessibleNode& node() const { return node_; }

  private:
    const layout::AccessibleNode& node_;
};

// Queues what a click on `control` does, as a click's event would be: a screen reader's request
// returns at once, also when the click opens a modal window.
void QueuePress(QWidget* control);

// Qt's role for a node.
QAccessible::Role QtRole(layout::AccessibleRole role);

// The child of `children` (in order) whose rectangle holds the screen point; those not showing
// are passed over.
QAccessibleInterface* ChildAt(const std::vector<QAccessibleInterface*>& children, int x, int y);

// A widget's rectangle on the screen.
QRect ScreenRect(const QWidget* widget);

} // namespace disc
