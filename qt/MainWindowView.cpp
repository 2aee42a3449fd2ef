/*
 * Carries out each BrowserView call on the MainWindow's widgets, fetching the control by name
 * through control() or label() on every call, with nothing cached here. Caption, font and colour
 * calls go through label(), so they expect the named control to be a CaptionLabel.
 */
#include "qt/MainWindowView.h"

#include "picture/JpegPicture.h"
#include "qt/CaptionLabel.h"
#include "qt/LazyPictureBox.h"
#include "qt/MainWindow.h"
#include "qt/SkinScrollBar.h"

#include <memory>

namespace disc {

void MainWindowView::SetVisible(Control c, bool visible) {
    window_.control(c)->setVisible(visible);
}

bool MainWindowView::IsVisible(Control c) const {
    // Uses the control's own hidden flag, so a control counts as shown even while the window
    // itself is not yet on screen.
    return !window_.control(c)->isHidden();
}

void MainWindowView::SetCaption(Control c, std::string_view cp1251) {
    window_.label(c)->setCaptionBytes(cp1251);
}

int MainWindowView::Left(Control c) const {
    return window_.control(c)->x();
}

void MainWindowView::SetLeft(Control c, int left) {
    QWidget* w = window_.control(c);
    // Only x changes; the top stays where the window's layout put it.
    w->move(left, w->y());
}

int MainWindowView::Width(Control c) const {
    return window_.control(c)->width();
}

void MainWindowView::SetWidth(Control c, int width) {
    // Labels are sized through setLabelWidth; other controls keep their height and take only the
    // new width.
    if (CaptionLabel* label = window_.label(c))
        label->setLabelWidth(width);
    else
        window_.control(c)->resize(width, window_.control(c)->height());
}

void MainWindowView::SetFontStyle(Control c, FontStyle style) {
    CaptionLabel* label = window_.label(c);
    // Starts from the label's current font, so family and size stay; only bold and underline
    // change.
    QFont font = label->captionFont();
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    label->setCaptionFont(font);
}

void MainWindowView::SetFontColour(Control c, Rgb colour) {
    window_.label(c)->setTextColor(MainWindow::toColour(colour));
}

void MainWindowView::SetHandCursor(Control c, bool hand) {
    window_.control(c)->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void MainWindowView::SetPreviewScaling(bool stretch, bool proportional) {
    window_.preview()->setStretch(stretch);
    window_.preview()->setProportional(proportional);
}

void MainWindowView::LoadPreviewPicture(const std::string&, const std::filesystem::path& file) {
    // The Windows path is not used; the file is loaded as a JPEG and handed to the box in a shared
    // LazyPicture.
    window_.preview()->setPicture(std::make_shared<LazyPicture>(JpegPicture::Load(file)));
}

void MainWindowView::ClearPreviewPicture() {
    window_.preview()->clearPicture();
}

void MainWindowView::SetListScrollBar(bool visible, int position) {
    window_.listScrollBar()->setVisible(visible);
    window_.listScrollBar()->setPosition(position);
}

void MainWindowView::FocusList() {
    window_.focusList();
}

// Returns only when the modal screenshot window closes.
void MainWindowView::ShowScreenshot(const std::string&, const std::filesystem::path& file) {
    window_.showScreenshot(file);
}

} // namespace disc
