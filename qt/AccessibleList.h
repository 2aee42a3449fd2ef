#pragma once

#include "qt/AccessibleNodes.h"

#include <vector>

namespace disc {

class Browser;

// The list node: one item for each item of the current section, named as its slot draws it
// (or would, for items outside the window). The list's current row is the selected item, and
// the focused one while the list has the focus; an item shown in a slot is showing, has the
// slot's place and the slot's click as its press action. An item's interface is made when a
// screen reader first asks for it and kept until the list holds other items (reset()).
class AccessibleList : public AccessibleControl {
  public:
    AccessibleList(QWidget* list, const layout::AccessibleNode& node);
    ~AccessibleList() override;

    // Drops the items' interfaces: the list holds another section's items now.
    void reset();

    int itemCount() const;
    int currentRow() const;
    bool hasFocus() const;
    QString itemName(int row) const;
    // The slot that shows `row`; nullptr while it lies outside the window.
    QWidget* slotOf(int row) const;

    int childCount() const override { return itemCount(); }
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    const Browser* browser() const;

    mutable std::vector<QAccessible::Id> items_; // by row; 0 until asked for
};

} // namespace disc
