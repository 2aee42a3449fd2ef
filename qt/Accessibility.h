#pragma once

#include <QAccessible>
#include <QString>
#include <functional>

class QWidget;

namespace disc {

class CaptionLabel;

// Screen readers see a caption label as static text named by its caption as drawn. The
// interfaces are made only when something asks for them, so a session without a screen reader
// builds none. (The main window exposes its controls its own way: MainWindowAccessible.)
void InstallAccessibility();

// What a screen reader reads of a caption label: its caption as drawn, or nothing while the
// label is hidden in its window (a hidden label keeps the placeholder it was designed with).
QString AccessibleCaption(const CaptionLabel& label);
// A label that draws nothing is not showing.
void AddCaptionStates(const CaptionLabel& label, QAccessible::State& state);

// Whether a screen reader listens: only then is it told what changes.
bool ScreenReaderListening();
// Tells a listening screen reader of `event`.
void TellScreenReader(QAccessibleEvent& event);
// For tests on a platform without a screen reader bridge (offscreen): while a sink is set, it
// is told what a screen reader would be, as if one listened (QAccessible's activation observers
// learn so too); nullptr ends that.
void SetScreenReaderForTesting(std::function<void(QAccessibleEvent&)> sink);

// Keeps `widget` out of what a screen reader is told: it is read through another node (the
// slots, through the list's items).
void LeaveOutOfAccessibility(QWidget* widget);

// Tells a listening screen reader that `widget`'s accessible name changed; nothing when none
// listens, or when the widget is left out.
void NotifyAccessibleNameChanged(QWidget* widget);

} // namespace disc
