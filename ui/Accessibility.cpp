/*
 * Gives custom-drawn widgets a role and name for screen readers through a factory that Qt asks
 * when an interface is queried. SetAccessible stores the role and optional name as dynamic
 * properties on the widget. ControlFactory reads the role back and otherwise gives caption labels
 * StaticText. ControlAccessible takes its name from the widget's accessibleName, then the stored
 * name, then the label's displayed text.
 */
#include "ui/Accessibility.h"

#include "ui/CaptionLabel.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace disc {

namespace {

// Dynamic property names shared by SetAccessible, the factory and the interface; the role is
// stored as an int.
constexpr const char* kRoleProperty = "discAccessibleRole";
constexpr const char* kNameProperty = "discAccessibleName";

class ControlAccessible : public QAccessibleWidget {
  public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        // Only the Name text is replaced, and only while no accessibleName is set, so an explicit
        // name still wins.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QVariant name = widget()->property(kNameProperty);
            if (name.isValid())
                return name.toString();
            if (auto* label = qobject_cast<CaptionLabel*>(widget()))
                return label->displayText();
        }
        return QAccessibleWidget::text(t);
    }
};

// Controls given a role, and every caption label (static text unless given another role).
QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    // A null result leaves the object to Qt's other factories and default interfaces.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new ControlAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    if (qobject_cast<CaptionLabel*>(widget))
        return new ControlAccessible(widget, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // The static initializer runs once, so repeated calls install the factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(&ControlFactory);
        return true;
    }();
    (void)installed;
}

void SetAccessible(QWidget* widget, QAccessible::Role role, const QString& name) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    if (!name.isEmpty())
        widget->setProperty(kNameProperty, name);
    // With a screen reader listening, an interface may already exist (a caption change makes
    // one); it is dropped, so the next query builds it anew with the role.
    if (!QAccessible::isActive())
        return;
    // Only an interface with a different role is deleted; one with the same role stays and is just
    // told the name may have changed.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
        old && old->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    NotifyAccessibleNameChanged(widget);
}

void NotifyAccessibleNameChanged(QWidget* widget) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace disc
