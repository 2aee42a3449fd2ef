/*
 * Exposes the item list as an accessible list whose items are light interfaces made on demand:
 * each holds only the list and a row, and asks the list, and through it the window's Browser, for
 * the count, name, current row and the slot showing the row. The list keeps the Qt ids of the
 * items it registered, indexed by row, and deletes them on reset or destruction. A press goes to
 * the slot's widget through the window's event queue.
 */
#include "qt/AccessibleList.h"

#include "qt/MainWindow.h"

#include <algorithm>

namespace disc {

namespace {

// Every answer is computed from the list at call time, so a row past the current item count
// reports invalid, has no name and is offscreen.
class AccessibleListItem : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    AccessibleListItem(AccessibleList& list, int row) : list_(list), row_(row) {}

    const AccessibleList& list() const { return list_; }
    int row() const { return row_; }

    bool isValid() const override { return row_ < list_.itemCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_.window(); }
    QAccessibleInterface* parent() const override { return &list_; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && isValid() ? list_.itemName(row_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QRect rect() const override {
        const QWidget* slot = isValid() ? list_.slotOf(row_) : nullptr;
        return slot ? ScreenRect(slot) : QRect();
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        s.selectable = true;
        s.focusable = true;
        s.selected = row_ == list_.currentRow();
        s.focused = s.selected && list_.hasFocus();
        // Scrolled out of the window: there, but not shown.
        s.offscreen = !isValid() || !list_.slotOf(row_);
        // A hidden list hides all its items with it.
        s.invisible = list_.state().invisible;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }
    QStringList actionNames() const override {
        // The press is offered only while the row sits in a slot, because the press goes to that
        // slot's widget.
        return isValid() && list_.slotOf(row_) ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !isValid())
            return;
        // Checked again at the time of the call: the row may have scrolled out of the window since
        // the actions were listed.
        if (QWidget* slot = list_.slotOf(row_))
            QueuePress(slot);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    AccessibleList& list_;
    const int row_;
};

} // namespace

AccessibleList::AccessibleList(QWidget* list, const layout::AccessibleNode& node)
    : AccessibleControl(list, node) {}

AccessibleList::~AccessibleList() {
    // Items hold a reference to this list, so their registered interfaces must be deleted before
    // it goes.
    reset();
}

void AccessibleList::reset() {
    // An id of 0 was never asked for and has nothing to delete.
    for (QAccessible::Id id : items_) {
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    items_.clear();
}

// The window's rules; none while the window is being destroyed.
const Browser* AccessibleList::browser() const {
    const auto* window = qobject_cast<const MainWindow*>(widget()->window());
    return window ? &window->browser() : nullptr;
}

int AccessibleList::itemCount() const {
    const Browser* b = browser();
    // Without a window there are no items, so every item reports invalid.
    return b ? b->GetCatalogue().ItemCount(b->State().CurrentSection) : 0;
}

int AccessibleList::currentRow() const {
    const Browser* b = browser();
    return b ? b->List().CurrentRow() : -1;
}

bool AccessibleList::hasFocus() const {
    return widget()->hasFocus();
}

QString AccessibleList::itemName(int row) const {
    const Browser* b = browser();
    if (!b)
        return {};
    return QString::fromStdU16String(layout::ItemName(*b, row));
}

QWidget* AccessibleList::slotOf(int row) const {
    const Browser* b = browser();
    // 0 stands for no slot: the row lies outside the window, or there is no browser.
    const int slot = b ? layout::SlotOfRow(*b, row) : 0;
    if (slot == 0)
        return nullptr;
    return static_cast<const MainWindow*>(widget()->window())->control(SlotControl(slot));
}

QAccessibleInterface* AccessibleList::child(int index) const {
    if (index < 0 || index >= itemCount())
        return nullptr;
    // The id table grows on demand; rows below `index` that were never asked for stay 0.
    if (items_.size() <= static_cast<size_t>(index))
        items_.resize(static_cast<size_t>(index) + 1);
    QAccessible::Id& id = items_[static_cast<size_t>(index)];
    if (!id) {
        // Qt owns the registered interface until reset() deletes it by id; later calls reuse the
        // id, so each row has one interface.
        id = QAccessible::registerAccessibleInterface(
            new AccessibleListItem(const_cast<AccessibleList&>(*this), index));
    }
    return QAccessible::accessibleInterface(id);
}

int AccessibleList::indexOfChild(const QAccessibleInterface* child) const {
    const auto* item = dynamic_cast<const AccessibleListItem*>(child);
    // Only items of this very list count, and a row past the current count is no child any more.
    return item && &item->list() == this && item->isValid() ? item->row() : -1;
}

QAccessibleInterface* AccessibleList::childAt(int x, int y) const {
    const Browser* b = browser();
    const int top = b ? b->List().TopRow() : 0;
    // Only rows from the top row to kSlotCount below it can sit in a slot, so only those are
    // hit-tested.
    for (int row = top; row < std::min(itemCount(), top + kSlotCount); ++row) {
        if (QAccessibleInterface* item = child(row); item->rect().contains(x, y))
            return item;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleList::focusChild() const {
    if (!widget()->hasFocus() || itemCount() == 0)
        return nullptr;
    return child(currentRow());
}

} // namespace disc
