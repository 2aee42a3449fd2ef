#include "qt/ListControl.h"

#include "qt/Accessibility.h"

#include <QAccessible>
#include <QKeyEvent>

namespace disc {

ListControl::ListControl(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ListControl::keyPressEvent(QKeyEvent* event) {
    // Auto-repeated key-downs count like any other.
    emit keyDown(event->key(), event->modifiers());
    event->accept();
}

void ListControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // Qt tells a screen reader that the list took the focus after this event; the current item
    // follows, so that the reader ends on it.
    if (ScreenReaderListening())
        QMetaObject::invokeMethod(this, &ListControl::announceFocusedItem, Qt::QueuedConnection);
}

void ListControl::announceFocusedItem() {
    if (!ScreenReaderListening() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
    if (QAccessibleInterface* item = list ? list->focusChild() : nullptr)
        event.setChild(list->indexOfChild(item));
    TellScreenReader(event);
}

} // namespace disc
