#pragma once

#include <QWidget>

namespace disc {

// The hidden list behind the slots: it has no width and draws nothing, but holds the
// keyboard focus for the life of the window and passes every key on. A screen reader is told
// of its current item (the list's accessible interface answers which one it is).
class ListControl : public QWidget {
    Q_OBJECT
  public:
    explicit ListControl(QWidget* parent);

    // Tells a listening screen reader that the focus is on the current item (on the list itself
    // while it has none). Nothing when none listens or the list lacks the focus.
    void announceFocusedItem();

  signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace disc
