#pragma once

#include "browser/AccessibleLayout.h"

#include <QAccessible>
#include <optional>

namespace disc {

class MainWindow;

// Installs the interfaces through which a screen reader reads the main window: a frame named by
// the application title that holds, in reading order, the nodes of layout::AccessibleNodes();
// the list holds the current section's items. Interfaces are made only when something asks.
void InstallMainWindowAccessibility();

// Interfaces asked for while `window` was being built (a screen reader listening from the
// start) were made before its controls were known; they are dropped, to be made anew.
void ForgetEarlyAccessibleInterfaces(MainWindow& window);

// Tells a listening screen reader what a handled event changed in the window: the current main
// menu entry and sub-item, and the list's items and current item (selected, and focused while
// the list has the focus). When none listens it costs one check.
class MainWindowAnnouncer : private QAccessible::ActivationObserver {
  public:
    explicit MainWindowAnnouncer(MainWindow& window);
    ~MainWindowAnnouncer() override;

    void announceChanges();

  private:
    // A screen reader that starts listening learns the window as it is.
    void accessibilityActiveChanged(bool active) override;

    MainWindow& window_;
    std::optional<layout::AccessibleState>
        last_; // what a screen reader was last told; none while none listens
};

} // namespace disc
