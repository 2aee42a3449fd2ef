/*
 * Carries out the disc browser's reactions to start-up and to user input, keeping the browsing
 * position in state_ and telling the view what to show. RunStartupSequence has to come first,
 * since it is the only place that fills catalogue_. A main menu press sets up the sub-items and
 * passes on to SubItemClick, which picks a layout and ends in CommonTail. That reloads the list,
 * and selecting a slot then shows the item's preview and description. The list reports its own
 * changes back through OnCurrentRowChanged and OnWindowChanged.
 */
#include "browser/Browser.h"

#include "browser/Navigation.h"
#include "browser/Settings.h"
#include "catalogue/SectionTable.h"
#include "files/DiscPath.h"
#include "text/Cp1251.h"
#include "window/WindowLayout.h"

#include <array>

namespace disc {

namespace {

// Space that PlaceSubItems leaves between one sub-item's right edge and the next one's left edge.
constexpr int kSubItemGap = 20;
using layout::kListFrameNormalWidth;
using layout::kListFrameWideWidth;

const std::string& NoScreenshotText() {
    // Converted once on first use, because captions are handed to the view in Windows-1251.
    static const std::string text = Utf8ToCp1251("Нет скриншота");
    return text;
}

const std::string& NoImageText() {
    static const std::string text = Utf8ToCp1251("Нет изображения");
    return text;
}

// Sections whose preview box also holds the manuals' about text: no no-screenshot label.
bool HidesNoScreenshotLabel(int section) {
    return section == 12 || section == 13;
}

// Sections whose items all show the MIDI about text as their description.
bool ShowsMidiAboutText(int section) {
    return section == 4 || section == 5;
}

} // namespace

// Only references are kept, so the view and the opener must outlive the Browser. Registering as
// the list's listener routes list changes back into OnCurrentRowChanged and OnWindowChanged.
Browser::Browser(const std::filesystem::path& discRoot, BrowserView& view, Opener& opener)
    : discRoot_(discRoot), view_(view), opener_(opener) {
    list_.SetListener(this);
}

void Browser::RunStartupSequence() {
    LoadCatalogue(catalogue_, discRoot_);
    for (int m = 1; m <= kMenuCount; ++m)
        view_.SetCaption(MenuControl(m), catalogue_.MenuText(MenuCaptionLine(m)));
    view_.SetWidth(Control::KeyboardList, 0);
    // The menu and section are set before LoadSectionIntoList, which reads CurrentSection.
    // CurrentSubItem is not set here.
    state_.CurrentMenu = 1;
    state_.CurrentSection = 1;
    view_.ClearPreviewPicture();
    SetSlotCursors();
    LoadSectionIntoList();
    view_.FocusList();
    // Menu 1's sub-item captions; unlike a menu press, start-up gives no empty one zero width.
    for (int k = 1; k <= kSubItemCount; ++k)
        view_.SetCaption(SubItemControl(k), catalogue_.MenuText(SubItemCaptionLine(1, k)));
    // Placement runs after the captions are set, reading each sub-item's left and width back from
    // the view.
    PlaceSubItems();
}

void Browser::MenuMouseDown(int menu) {
    const MenuEntry& entry = MenuEntryFor(menu);
    state_.CurrentMenu = menu;

    for (Control c : {Control::Preview, Control::PreviewFrame, Control::DescriptionBox,
                      Control::Description, Control::DescriptionFrame})
        view_.SetVisible(c, true);
    view_.SetWidth(Control::ListFrame, kListFrameNormalWidth);
    view_.SetCaption(Control::NoPictureText, NoScreenshotText());

    if (entry.showsAboutManualText) {
        view_.SetVisible(Control::ManualsAboutText, true);
        view_.SetCaption(Control::ManualsAboutText, catalogue_.AboutManualText());
    } else {
        view_.SetVisible(Control::ManualsAboutText, false);
    }

    // The pressed menu's own marker is left as hovering made it.
    for (int m = 1; m <= kMenuCount; ++m) {
        if (m != menu)
            view_.SetVisible(MarkerControl(m), false);
    }

    // The array is sized one larger so that sub-item numbers index it directly; element 0 is
    // unused. A caption line of 0 or less counts as an empty caption.
    std::array<bool, kSubItemCount + 1> emptyCaption{}; // by sub-item number
    for (int k = 1; k <= kSubItemCount; ++k) {
        const int line = SubItemCaptionLine(menu, k);
        const std::string_view caption = line > 0 ? catalogue_.MenuText(line) : std::string_view();
        emptyCaption[static_cast<size_t>(k)] = caption.empty();
        view_.SetCaption(SubItemControl(k), caption);
    }
    // Empty sub-items after the first take no room in the tab bar.
    for (int k = 2; k <= kSubItemCount; ++k) {
        if (emptyCaption[static_cast<size_t>(k)])
            view_.SetWidth(SubItemControl(k), 0);
    }
    PlaceSubItems();
    // Emptied only after placement, so sub-item 4 keeps the position and width it was placed with
    // but draws nothing.
    if (entry.emptiesFourthCaptionAfterPlacement)
        view_.SetCaption(SubItemControl(4), std::string());

    // Set before SubItemClick, so an entry sub-item whose action is not Kind::Section keeps the
    // menu entry's section.
    state_.CurrentSection = entry.section;
    SubItemClick(entry.entrySubItem);
}

void Browser::PlaceSubItems() {
    // Each sub-item is chained off the one before it; sub-item 1's left is never moved. For
    // example, sub-item 1 at left 10 with width 50 puts sub-item 2 at 80. A zero-width sub-item
    // still adds one gap.
    for (int k = 2; k <= kSubItemCount; ++k) {
        const Control previous = SubItemControl(k - 1);
        view_.SetLeft(SubItemControl(k),
                      view_.Left(previous) + view_.Width(previous) + kSubItemGap);
    }
}

void Browser::SubItemClick(int subItem) {
    const SubItemAction& action = SubItemActionFor(state_.CurrentMenu, subItem);
    using Kind = SubItemAction::Kind;

    // Sub-item 1 resets the preview scaling even when its action only opens a folder.
    if (subItem == 1)
        view_.SetPreviewScaling(false, false);
    if (action.kind == Kind::Folder) {
        opener_.OpenDiscPath(std::string(action.folder));
        return; // section, list, layout and caption styles stay as they were
    }
    // The normal layout is applied first so the action's flags can override it. The wide layout
    // comes last, since it hides the preview and blanks NoPictureText, which overrides
    // noImageText.
    ApplyNormalLayout();
    if (action.kind == Kind::Section)
        state_.CurrentSection = action.section;
    if (action.scalesPreviewToFit)
        view_.SetPreviewScaling(true, true);
    if (action.noImageText)
        view_.SetCaption(Control::NoPictureText, NoImageText());
    if (action.hidesNoScreenshotLabel)
        view_.SetVisible(Control::NoPictureText, false);
    if (action.layout == Layout::Wide)
        ApplyWideLayout();
    CommonTail(subItem);
}

void Browser::ApplyNormalLayout() {
    view_.SetVisible(Control::Preview, true);
    view_.SetVisible(Control::PreviewFrame, true);
    view_.SetCaption(Control::NoPictureText, NoScreenshotText());
    view_.SetVisible(Control::DescriptionBox, true);
    view_.SetVisible(Control::Description, true);
    view_.SetVisible(Control::DescriptionFrame, true);
    view_.SetWidth(Control::ListFrame, kListFrameNormalWidth);
    view_.SetWidth(Control::KeyboardList, 0);
}

void Browser::ApplyWideLayout() {
    view_.SetVisible(Control::Preview, false);
    view_.SetVisible(Control::PreviewFrame, false);
    view_.SetCaption(Control::NoPictureText, std::string());
    view_.SetVisible(Control::DescriptionBox, false);
    view_.SetVisible(Control::Description, false);
    view_.SetVisible(Control::DescriptionFrame, false);
    view_.SetWidth(Control::ListFrame, kListFrameWideWidth);
    view_.SetWidth(Control::KeyboardList, 0);
}

void Browser::CommonTail(int subItem) {
    state_.CurrentSubItem = subItem;
    for (int k = 1; k <= kSubItemCount; ++k)
        view_.SetFontStyle(SubItemControl(k), FontStyle{true, k == subItem});
    if (subItem == 4)
        view_.ClearPreviewPicture();
    SetSlotCursors();
    LoadSectionIntoList();
    view_.FocusList();
}

void Browser::SetSlotCursors() {
    for (int n = 1; n <= kSlotCount; ++n)
        view_.SetHandCursor(SlotControl(n), true);
}

// Selecting slot 1 at the end also moves the list's current row to that slot's row.
void Browser::LoadSectionIntoList() {
    list_.Load(catalogue_.ItemCount(state_.CurrentSection));
    UpdateScrollBar();
    RefreshSlots();
    SelectSlot(1);
}

void Browser::RefreshSlots() {
    for (int n = 1; n <= kSlotCount; ++n)
        view_.SetCaption(SlotControl(n), ItemAt(ItemOfSlot(n)).Name);
}

void Browser::ResetSlotStyles() {
    for (int n = 1; n <= kSlotCount; ++n) {
        view_.SetFontColour(SlotControl(n), colour::SlotPlain);
        view_.SetFontStyle(SlotControl(n), FontStyle{});
    }
}

void Browser::SelectSlot(int slot) {
    state_.SelectedSlot = slot;
    ShowSelectedItem();
}

void Browser::ShowSelectedItem() {
    const int section = state_.CurrentSection;
    const CatalogueItem item = ItemAt(ItemOfSlot(state_.SelectedSlot));
    const std::string previewPath = BuildPreviewPath(section, item.PathFragment);
    // The last shown path is remembered even when no file is found. The disc is then searched
    // again only when the item's preview path differs.
    if (previewPath != state_.ShownPreviewPath) {
        state_.ShownPreviewPath = previewPath;
        if (const auto file = FindDiscFile(discRoot_, previewPath)) {
            view_.SetVisible(Control::Preview, true);
            view_.SetVisible(Control::NoPictureText, false);
            view_.LoadPreviewPicture(previewPath, *file);
        } else {
            view_.SetVisible(Control::Preview, false);
            // With no file, the preview is hidden; the no-picture label shows unless the section
            // hides it.
            view_.SetVisible(Control::NoPictureText, !HidesNoScreenshotLabel(section));
        }
    }
    view_.SetCaption(Control::Description, ShowsMidiAboutText(section)
                                               ? std::string_view(catalogue_.AboutMidiText())
                                               : item.Description);
    ResetSlotStyles();
    view_.SetFontColour(SlotControl(state_.SelectedSlot), colour::SlotHighlighted);
    view_.SetFontStyle(SlotControl(state_.SelectedSlot), FontStyle{true, false});
    // The list's current row follows the selected slot, so both end up naming the same item.
    list_.SetCurrentRow(list_.RowOfSlot(state_.SelectedSlot));
}

void Browser::OnCurrentRowChanged() {
    // A current row scrolled out of the window (slot 0) changes nothing.
    if (const int slot = list_.SlotOfCurrentRow())
        SelectSlot(slot);
}

// The visible window of rows moved. The slots are recaptioned, and if the current row has left the
// window, no slot stays highlighted while SelectedSlot keeps its old value.
void Browser::OnWindowChanged() {
    UpdateScrollBar();
    RefreshSlots();
    if (const int slot = list_.SlotOfCurrentRow())
        SelectSlot(slot);
    else
        ResetSlotStyles();
}

void Browser::UpdateScrollBar() {
    view_.SetListScrollBar(list_.ScrollBarVisible(), list_.ScrollPosition());
}

CatalogueItem Browser::ItemAt(int k) const {
    return catalogue_.Item(state_.CurrentSection, k);
}

int Browser::ItemOfSlot(int slot) const {
    return ItemOfRow(list_.RowOfSlot(slot));
}

bool Browser::SlotHasItem(int slot) const {
    // Only the upper bound is checked. For example, with 3 items, a slot whose row maps to item 4
    // has no item, so clicking it does nothing.
    return ItemOfSlot(slot) <= catalogue_.ItemCount(state_.CurrentSection);
}

void Browser::SlotClick(int slot) {
    if (SlotHasItem(slot))
        SelectSlot(slot);
}

void Browser::SlotDoubleClick(int slot) {
    if (SlotHasItem(slot))
        OpenSelectedItem();
}

void Browser::OpenSelectedItem() {
    // Checked again here because the Enter key reaches this path without going through
    // SlotHasItem.
    if (!SlotHasItem(state_.SelectedSlot))
        return;
    const int k = ItemOfSlot(state_.SelectedSlot);
    const std::string path = BuildLaunchPath(state_.CurrentSection, ItemAt(k).PathFragment);
    // Like the pictures, a path cut short by a NUL is not looked for: it names nothing.
    if (CanNameAFile(path))
        opener_.OpenDiscPath(path);
}

void Browser::ListKeyDown(ListKey key, bool enter, bool ctrl, bool shift) {
    // Enter never reaches the list. It opens the item only while the current row shows in a slot;
    // other keys go to the list with their modifiers.
    if (enter) {
        if (list_.SlotOfCurrentRow() != 0)
            OpenSelectedItem();
        return;
    }
    list_.KeyDown(key, ctrl, shift);
}

void Browser::ListWheel(int delta) {
    list_.Wheel(delta);
}

void Browser::ScrollBarLineStep(int direction) {
    if (direction < 0)
        list_.ScrollLineUp();
    else
        list_.ScrollLineDown();
    UpdateScrollBar();
    view_.FocusList();
}

void Browser::ScrollBarTrackPage(int direction) {
    list_.PageThumb(direction < 0 ? ThumbDirection::Up : ThumbDirection::Down);
    UpdateScrollBar();
    view_.FocusList();
}

// Unlike the other scroll bar handlers, a drag does not refocus the list; focus comes back on
// release.
void Browser::ScrollBarThumbDragged(int position) {
    list_.DragThumb(position);
    UpdateScrollBar();
}

void Browser::ScrollBarReleased() {
    list_.ReleaseThumb();
    UpdateScrollBar();
    view_.FocusList();
}

// The enlarged picture follows the list's current row, not the selected slot; the file is
// looked for every time, in folder listings read once and remembered, so a pointer move over
// the preview stays cheap in a large folder.
std::optional<std::filesystem::path> Browser::UpdateShotFileName() {
    // Stored even when no file is found; PreviewClick passes the stored name on to ShowScreenshot.
    state_.ShotFileName = BuildEnlargedPath(state_.CurrentSection,
                                            ItemAt(ItemOfRow(list_.CurrentRow())).PathFragment);
    return FindDiscFile(discRoot_, state_.ShotFileName);
}

// The hand cursor shows only while an enlarged picture exists, and the caller gets the same
// answer.
bool Browser::PreviewMouseMove() {
    const bool exists = UpdateShotFileName().has_value();
    view_.SetHandCursor(Control::Preview, exists);
    return exists;
}

void Browser::PreviewClick() {
    if (const auto file = UpdateShotFileName())
        view_.ShowScreenshot(state_.ShotFileName, *file);
}

void Browser::WebLinkClick() {
    opener_.OpenUrl(std::string(kWebLinkAddress));
}

void Browser::MenuMouseMove(int menu) {
    view_.SetVisible(MarkerControl(menu), true);
}

// The current menu's marker stays shown; the markers of all other menus are hidden.
void Browser::BackgroundMouseMove() {
    for (int m = 1; m <= kMenuCount; ++m) {
        if (m != state_.CurrentMenu)
            view_.SetVisible(MarkerControl(m), false);
    }
}

} // namespace disc
