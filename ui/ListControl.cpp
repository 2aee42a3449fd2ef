#include "ui/ListControl.h"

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

} // namespace disc
