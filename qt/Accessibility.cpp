/*
 * Installs a factory so that Qt gives each caption label a static-text interface whose name and
 * states follow what the label draws. Accessibility events go either to Qt or, in tests, to a
 * replaceable sink that also counts as a listening screen reader. Widgets flagged with a dynamic
 * Qt property are kept out of name-change events.
 */
#include "qt/Accessibility.h"

#include "qt/CaptionLabel.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace disc {

namespace {

constexpr const char* kLeftOutProperty = "discAccessibleLeftOut";

// The test sink, empty unless SetScreenReaderForTesting set one; while it is set, events go to it
// instead of to Qt.
std::function<void(QAccessibleEvent&)>& TestSink() {
    static std::function<void(QAccessibleEvent&)> sink;
    return sink;
}

class CaptionAccessible : public QAccessibleWidget {
  public:
    explicit CaptionAccessible(CaptionLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // The drawn caption stands in only when no accessible name was set on the widget.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return AccessibleCaption(*static_cast<const CaptionLabel*>(widget()));
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        AddCaptionStates(*static_cast<const CaptionLabel*>(widget()), s);
        return s;
    }
};

// Returning nullptr for any other object leaves it to other factories and Qt's defaults.
QAccessibleInterface* CaptionFactory(const QString&, QObject* object) {
    if (auto* label = qobject_cast<CaptionLabel*>(object))
        return new CaptionAccessible(label);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    // The static initialiser runs once, so repeated calls never install the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(&CaptionFactory);
        return true;
    }();
    (void)installed;
}

QString AccessibleCaption(const CaptionLabel& label) {
    // A label without a parent is hidden until shown as a window of its own; it still has a name.
    if (label.parentWidget() && label.isHidden())
        return {};
    return label.displayText();
}

void AddCaptionStates(const CaptionLabel& label, QAccessible::State& state) {
    if (label.displayText().isEmpty())
        state.invisible = true;
}

bool ScreenReaderListening() {
    return TestSink() || QAccessible::isActive();
}

void TellScreenReader(QAccessibleEvent& event) {
    if (TestSink())
        TestSink()(event);
    else
        QAccessible::updateAccessibility(&event);
}

void SetScreenReaderForTesting(std::function<void(QAccessibleEvent&)> sink) {
    TestSink() = std::move(sink);
    // Qt is marked active only while a sink is set, so QAccessible's activation observers learn of
    // it too.
    QAccessible::setActive(static_cast<bool>(TestSink()));
}

void LeaveOutOfAccessibility(QWidget* widget) {
    widget->setProperty(kLeftOutProperty, true);
}

void NotifyAccessibleNameChanged(QWidget* widget) {
    if (!ScreenReaderListening() || widget->property(kLeftOutProperty).toBool())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    TellScreenReader(event);
}

} // namespace disc
