#include "Accessibility.h"

#include "CaptionLabel.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace disc {

namespace {

constexpr const char* kRoleProperty = "discAccessibleRole";

class ControlAccessible : public QAccessibleWidget {
  public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (auto* label = qobject_cast<CaptionLabel*>(widget()))
                return label->displayText();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QVariant role = widget->property(kRoleProperty);
    if (!role.isValid())
        return nullptr;
    return new ControlAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&ControlFactory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(kRoleProperty, static_cast<int>(role));
    // An interface made before the role was set (setting a name makes one) is dropped, so the
    // next query builds it anew with the role.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(widget);
        old && old->role() != role)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

} // namespace disc
