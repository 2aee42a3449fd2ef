#pragma once

#include "win32/ArtPictures.h"
#include "win32/Label.h"
#include "win32/PreviewBox.h"
#include "window/WindowLayout.h"

#include <windows.h>

#include <array>
#include <memory>
#include <vector>

namespace disc::win32 {

// One control of the window table as it stands.
struct ControlEntry {
    const layout::ControlSpec* spec = nullptr;
    RECT bounds{}; // in its parent's client area
    bool visible = true;
    bool handCursor = false;
    std::unique_ptr<Label> label; // caption labels
    HWND window = nullptr;        // controls with a window of their own
};

// The main window's controls, built from the window table in creation order, with what draws
// the ones that have no window of their own (pictures, rectangles, labels, the preview): their
// parent window paints them in that order, each over the ones before.
class ControlSet {
  public:
    ControlSet();

    ControlEntry& Entry(Control c) { return *byName_[static_cast<std::size_t>(c)]; }
    ControlEntry* ByRole(layout::Role role);
    std::vector<ControlEntry>& All() { return entries_; }

    // The window a parent's controls are painted in; `origin` is where the parent's (0, 0)
    // lies in that window (the description box's content moves as it scrolls).
    void SetParentWindow(layout::Parent parent, HWND window);
    void SetParentOrigin(layout::Parent parent, POINT origin);
    HWND ParentWindow(layout::Parent parent) const {
        return parentWindows_[static_cast<std::size_t>(parent)];
    }
    // Where a control without a window of its own lies on the screen.
    RECT ScreenBounds(const ControlEntry& entry) const;

    // Repaints the area a control takes, and took before (`before`).
    void Invalidate(const ControlEntry& entry, const RECT& before);
    // Measures a label again and takes the size it measures.
    void Remeasure(ControlEntry& entry);

    // The topmost shown control without a window of its own at `point` in `parent`'s client
    // area, or null.
    ControlEntry* ControlAt(layout::Parent parent, POINT point);
    // Paints `parent`'s controls that have no window of their own and meet `clip` (in the
    // parent's window).
    void Paint(layout::Parent parent, HDC dc, const RECT& clip);

    PreviewBox& Preview() { return preview_; }

  private:
    void Draw(ControlEntry& entry, HDC dc, const RECT& bounds, const RECT& clip);

    std::vector<ControlEntry> entries_;
    std::array<ControlEntry*, static_cast<std::size_t>(Control::Count)> byName_{};
    std::array<HWND, 4> parentWindows_{};  // by layout::Parent
    std::array<POINT, 4> parentOrigins_{}; // by layout::Parent
    ArtPictures art_;
    PreviewBox preview_;
};

// Whether a control of this kind has a window of its own.
bool IsWindowed(layout::Kind kind);

} // namespace disc::win32
