#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace disc {

// Screen readers see the window's custom-drawn controls with a role and a name: the caption
// of a label (as drawn), or the fixed name given to a control without one. The interfaces are
// made only when something asks for them, so a session without a screen reader builds none.
void InstallAccessibility();

// Gives `widget` an accessible role (menu entry, tab, list item, button, picture) and, for a
// control without a caption, a fixed accessible name.
void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name = {});

// Tells a listening screen reader that `widget`'s accessible name changed; nothing when none
// listens.
void NotifyAccessibleNameChanged(QWidget* widget);

} // namespace disc
