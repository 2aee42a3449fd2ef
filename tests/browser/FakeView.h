/*
 * Implements BrowserView by keeping each control's visibility, caption, position, width, font and
 * cursor in one array indexed by Control. Preview, list scroll bar, focus and screenshot calls go
 * to plain fields that tests read back directly. A caption gets a width from MeasureWidth only
 * when it changes, and the measures counter lets tests check how often that happened. FakeOpener
 * implements Opener by appending disc paths and web addresses to a single vector, in call order.
 */
#pragma once

#include "browser/BrowserView.h"
#include "errors/Failure.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace disc::test {

// Records what the browsing rules do to the window. Labels measure 7 pixels a character and
// an empty caption as one 4-pixel space; re-measuring only when the caption changes.
class FakeView : public BrowserView {
  public:
    // Each field holds the last value set through the matching override. Width starts at 55 until
    // a caption change or SetWidth replaces it. Measures counts only caption changes.
    struct ControlState {
        bool visible = true;
        std::string caption;
        int left = 0;
        int width = 55;
        FontStyle style;
        Rgb colour = 0;
        bool handCursor = false;
        int measures = 0;
    };

    // Only menu 1's marker starts shown. Sub-items get fixed lefts and the captions ppunkt1,
    // ppunkt2 and so on, and only the first gets the second FontStyle flag set. The lefts lookup
    // uses k - 1, so kSubItemCount must not exceed its four entries.
    FakeView() {
        for (int m = 1; m <= kMenuCount; ++m)
            At(MarkerControl(m)).visible = m == 1;
        At(Control::ManualsAboutText).visible = false;
        const int lefts[] = {192, 360, 480, 600};
        for (int k = 1; k <= kSubItemCount; ++k) {
            At(SubItemControl(k)).left = lefts[k - 1];
            At(SubItemControl(k)).caption = "ppunkt" + std::to_string(k);
            At(SubItemControl(k)).style = FontStyle{true, k == 1};
        }
        At(Control::ListFrame).width = 296;
    }

    // For example, "Item 26" measures 7 * 7 = 49 pixels.
    static int MeasureWidth(std::string_view caption) {
        return caption.empty() ? 4 : 7 * static_cast<int>(caption.size());
    }

    ControlState& At(Control c) { return controls[static_cast<size_t>(c)]; }
    const ControlState& At(Control c) const { return controls[static_cast<size_t>(c)]; }

    void SetVisible(Control c, bool visible) override { At(c).visible = visible; }
    bool IsVisible(Control c) const override { return At(c).visible; }
    void SetCaption(Control c, std::string_view cp1251) override {
        auto& s = At(c);
        // An unchanged caption keeps its width, even one set by SetWidth, and leaves measures
        // alone.
        if (s.caption == cp1251)
            return;
        s.caption = cp1251;
        s.width = MeasureWidth(cp1251);
        ++s.measures;
    }
    int Left(Control c) const override { return At(c).left; }
    void SetLeft(Control c, int left) override { At(c).left = left; }
    int Width(Control c) const override { return At(c).width; }
    void SetWidth(Control c, int width) override { At(c).width = width; }
    void SetFontStyle(Control c, FontStyle style) override { At(c).style = style; }
    void SetFontColour(Control c, Rgb colour) override { At(c).colour = colour; }
    void SetHandCursor(Control c, bool hand) override { At(c).handCursor = hand; }

    void SetPreviewScaling(bool s, bool p) override {
        stretch = s;
        proportional = p;
    }
    void LoadPreviewPicture(const std::string& path, const std::filesystem::path&) override {
        // The path is recorded before the failure check, so a failing load still appears in loads
        // while picture keeps the previous path.
        loads.push_back(path);
        if (failingPictures.count(path))
            throw Failure("JPEG error #53");
        picture = path;
    }
    void ClearPreviewPicture() override { picture.clear(); }

    void SetListScrollBar(bool visible, int position) override {
        scrollBarVisible = visible;
        scrollPosition = position;
    }
    void FocusList() override { ++focusCount; }
    void ShowScreenshot(const std::string& path, const std::filesystem::path&) override {
        screenshots.push_back(path);
    }

    // Returns the one slot coloured as highlighted, 0 when none is, and -1 as soon as a second one
    // is found.
    int HighlightedSlot() const {
        int found = 0;
        for (int n = 1; n <= kSlotCount; ++n) {
            if (At(SlotControl(n)).colour == colour::SlotHighlighted)
                found = found ? -1 : n;
        }
        return found;
    }

    std::array<ControlState, static_cast<size_t>(Control::Count)> controls{};
    bool stretch = false;
    bool proportional = true;
    std::string picture;
    std::vector<std::string> loads;
    // Paths for which LoadPreviewPicture throws a Failure after recording the attempt.
    std::set<std::string> failingPictures;
    bool scrollBarVisible = false;
    int scrollPosition = 0;
    int focusCount = 0;
    std::vector<std::string> screenshots;
};

class FakeOpener : public Opener {
  public:
    void OpenDiscPath(const std::string& path) override { opened.push_back(path); }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

} // namespace disc::test
