#pragma once

#include <QAccessible>

class QWidget;

namespace disc {

// Screen readers see the window's custom-drawn controls with a role and a name: the caption
// of a label (as drawn), or the accessible name given to a control without one.
void InstallAccessibility();

// Gives `widget` an accessible role (menu entry, tab, list item, button, picture).
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

} // namespace disc
