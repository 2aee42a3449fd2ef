#pragma once

#include <QWidget>

namespace disc {

// The hidden list behind the slots: it has no width and draws nothing, but holds the
// keyboard focus for the life of the window and passes every key on.
class ListControl : public QWidget {
    Q_OBJECT
  public:
    explicit ListControl(QWidget* parent);

  signals:
    void keyDown(int key, Qt::KeyboardModifiers modifiers);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace disc
