#pragma once

#include "browser/BrowserView.h"
#include "browser/ListWindow.h"
#include "catalogue/Catalogue.h"

#include <filesystem>
#include <optional>
#include <string>

namespace disc {

// The state the browsing rules share.
struct BrowserState {
    int CurrentMenu = 1;
    int CurrentSection = 1;
    int CurrentSubItem = 1; // the sub-item that last ran the common tail: the underlined one
    int SelectedSlot = 1;
    std::string ShownPreviewPath;
    std::string ShotFileName;
};

// The main window's browsing rules: menus and sub-items, the list behind the 25 slots, the
// selected item's details and the actions on it. Each public member is one event handler;
// failures (a picture that cannot be loaded, a catalogue file that cannot be read) are thrown
// to the caller's failure boundary and abandon the rest of the handler.
class Browser : private ListWindowListener {
  public:
    Browser(const std::filesystem::path& discRoot, BrowserView& view, Opener& opener);

    // The start-up sequence: loads the catalogue, sets the captions, shows section 1 and
    // places the sub-items. Stops at the first failure.
    void RunStartupSequence();

    // Main menu entry m (1..7) pressed with any mouse button.
    void MenuMouseDown(int menu);
    // Sub-item k (1..4) clicked with the left button.
    void SubItemClick(int subItem);

    void SlotClick(int slot);
    void SlotDoubleClick(int slot);
    // A key went down while the list has the focus; Enter opens, the rest navigate.
    void ListKeyDown(ListKey key, bool enter, bool ctrl, bool shift);
    void ListWheel(int delta);

    // The list's scroll bar.
    void ScrollBarLineStep(int direction);
    void ScrollBarTrackPage(int direction);
    void ScrollBarThumbDragged(int position);
    void ScrollBarReleased();

    // Pointer over the preview: computes the enlarged picture's path; true when the hand
    // cursor shows (a file exists there).
    bool PreviewMouseMove();
    void PreviewClick();
    void WebLinkClick();

    // Hover markers of the main menu.
    void MenuMouseMove(int menu);
    void BackgroundMouseMove();

    const BrowserState& State() const { return state_; }
    const ListWindow& List() const { return list_; }
    const Catalogue& GetCatalogue() const { return catalogue_; }

  private:
    void OnWindowChanged() override;
    void OnCurrentRowChanged() override;

    void ApplyNormalLayout();
    void ApplyWideLayout();
    void PlaceSubItems();
    void CommonTail(int subItem);

    void SetSlotCursors();
    void LoadSectionIntoList();
    void RefreshSlots();
    void ResetSlotStyles();
    void SelectSlot(int slot);
    void ShowSelectedItem();
    void OpenSelectedItem();
    std::optional<std::filesystem::path> UpdateShotFileName();
    void UpdateScrollBar();
    // Item k (from 1) of the current section; empty past its end.
    CatalogueItem ItemAt(int k) const;
    // The item slot n shows, and whether there is one (not past the section's end).
    int ItemOfSlot(int slot) const;
    bool SlotHasItem(int slot) const;

    std::filesystem::path discRoot_;
    BrowserView& view_;
    Opener& opener_;
    Catalogue catalogue_;
    ListWindow list_;
    BrowserState state_;
};

} // namespace disc
