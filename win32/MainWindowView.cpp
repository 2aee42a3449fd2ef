/*
 * Carries out the browsing rules' changes on the main window's control table. Each setter edits
 * the control's entry, then hands it to the window's ControlChanged together with the bounds it
 * had before, or its current bounds when they did not move. Label changes are remeasured first, so
 * the new bounds are known when ControlChanged runs, and a caption change is also passed to the
 * accessibility layer. The preview and list scroll bar are reached through their own objects on
 * the window.
 */
#include "win32/MainWindowView.h"

#include "picture/JpegPicture.h"
#include "win32/MainWindow.h"
#include "win32/ScreenshotWindow.h"

namespace disc::win32 {

namespace {

int WidthOf(const RECT& r) {
    return r.right - r.left;
}

} // namespace

void MainWindowView::SetVisible(Control c, bool visible) {
    ControlEntry& entry = window_.controls_.Entry(c);
    // Setting the same visibility again does nothing, so no redraw or notice follows.
    if (entry.visible == visible)
        return;
    entry.visible = visible;
    // The description box shows and hides itself through its own object; an entry with no window
    // of its own only has its flag changed and is painted or skipped by its parent.
    if (c == Control::DescriptionBox)
        window_.descriptionBox_.SetVisible(visible);
    else if (entry.window)
        ::ShowWindow(entry.window, visible ? SW_SHOWNA : SW_HIDE);
    // The bounds are unchanged, so the current ones serve as the old ones.
    window_.ControlChanged(entry, entry.bounds);
}

bool MainWindowView::IsVisible(Control c) const {
    return window_.controls_.Entry(c).visible;
}

void MainWindowView::SetCaption(Control c, std::string_view cp1251) {
    ControlEntry& entry = window_.controls_.Entry(c);
    // Kept before remeasuring, so ControlChanged gets both the old and the new area.
    const RECT before = entry.bounds;
    // When the label reports no change, nothing is remeasured, redrawn or announced.
    if (!entry.label->SetCaption(cp1251))
        return;
    window_.controls_.Remeasure(entry);
    window_.ControlChanged(entry, before);
    // Told after the remeasure, so a screen reader reading the name again finds the new caption in
    // place.
    window_.accessible_.CaptionChanged(c);
}

int MainWindowView::Left(Control c) const {
    return window_.controls_.Entry(c).bounds.left;
}

void MainWindowView::SetLeft(Control c, int left) {
    ControlEntry& entry = window_.controls_.Entry(c);
    const RECT before = entry.bounds;
    ::OffsetRect(&entry.bounds, left - entry.bounds.left, 0);
    window_.ControlChanged(entry, before);
}

int MainWindowView::Width(Control c) const {
    return WidthOf(window_.controls_.Entry(c).bounds);
}

void MainWindowView::SetWidth(Control c, int width) {
    ControlEntry& entry = window_.controls_.Entry(c);
    const RECT before = entry.bounds;
    // A negative width is taken as 0, so right never falls left of left.
    entry.bounds.right = entry.bounds.left + std::max(width, 0);
    // A label that wraps to its width takes the height of its text at the new one; one sized
    // to its text keeps the width until it is measured again.
    if (entry.label && entry.spec->labelMode == layout::LabelMode::WrapToWidth)
        window_.controls_.Remeasure(entry);
    window_.ControlChanged(entry, before);
}

void MainWindowView::SetFontStyle(Control c, FontStyle style) {
    ControlEntry& entry = window_.controls_.Entry(c);
    // Only a style the label reports as new causes a remeasure and redraw.
    if (entry.label->SetStyle(style))
        RemeasureLabel(entry);
}

void MainWindowView::SetFontColour(Control c, Rgb colour) {
    ControlEntry& entry = window_.controls_.Entry(c);
    if (entry.label->SetColour(colour))
        RemeasureLabel(entry);
}

// Any change of the font, its colour too, measures the label again.
void MainWindowView::RemeasureLabel(ControlEntry& entry) {
    const RECT before = entry.bounds;
    window_.controls_.Remeasure(entry);
    window_.ControlChanged(entry, before);
}

void MainWindowView::SetHandCursor(Control c, bool hand) {
    // Read by the panel on WM_SETCURSOR while the pointer is over the control; no redraw is
    // needed.
    window_.controls_.Entry(c).handCursor = hand;
}

void MainWindowView::SetPreviewScaling(bool stretch, bool proportional) {
    // Redrawn only when SetScaling reports a change.
    if (window_.controls_.Preview().SetScaling(stretch, proportional)) {
        ControlEntry& entry = window_.controls_.Entry(Control::Preview);
        window_.ControlChanged(entry, entry.bounds);
    }
}

void MainWindowView::LoadPreviewPicture(const std::string&, const std::filesystem::path& file) {
    window_.controls_.Preview().SetPicture(JpegPicture::Load(file)); // replaced only when loaded
    ControlEntry& entry = window_.controls_.Entry(Control::Preview);
    // The preview area is redrawn whether or not the picture was replaced.
    window_.ControlChanged(entry, entry.bounds);
}

void MainWindowView::ClearPreviewPicture() {
    window_.controls_.Preview().Clear();
    ControlEntry& entry = window_.controls_.Entry(Control::Preview);
    window_.ControlChanged(entry, entry.bounds);
}

void MainWindowView::SetListScrollBar(bool visible, int position) {
    window_.listScrollBar_.SetPosition(position);
    // The entry may be missing, while the scroll bar's window is shown or hidden in any case; no
    // ControlChanged is called here.
    if (ControlEntry* entry = window_.controls_.ByRole(layout::Role::ListScrollBar))
        entry->visible = visible;
    ::ShowWindow(window_.listScrollBar_.Handle(), visible ? SW_SHOWNA : SW_HIDE);
}

void MainWindowView::FocusList() {
    window_.FocusList();
}

void MainWindowView::ShowScreenshot(const std::string&, const std::filesystem::path& file) {
    ScreenshotWindow::ShowModal(window_.Handle(), file);
}

} // namespace disc::win32
