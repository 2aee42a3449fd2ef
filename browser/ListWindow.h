#pragma once

namespace disc {

// Rows count from 0; items and slots from 1. Row r holds item r + 1, and slot n shows row
// TopRow() + n - 1 (ListWindow::RowOfSlot).
constexpr int ItemOfRow(int row) {
    return row + 1;
}

// Keys the list reacts to; the caller maps toolkit keys onto these (Enter is the caller's).
enum class ListKey { Up, Down, PageUp, PageDown, Home, End, Left, Right, Other };

// Which way a press on the scroll bar track moves the thumb.
enum class ThumbDirection { Up, Down };

// Told about changes after the model holds the new values. May call back into the model.
class ListWindowListener {
  public:
    virtual ~ListWindowListener() = default;
    // TopRow moved; ScrollPosition already follows it.
    virtual void OnWindowChanged() = 0;
    virtual void OnCurrentRowChanged() = 0;
};

// A one-column list of any length seen through a window of kVisibleRows rows: a current row,
// a top row, navigation keys, the wheel and a vertical scroll bar with positions 0..kScrollMax.
// The current row may lie outside the window after the window was scrolled on its own.
//
// The scroll bar calls change the thumb without a report unless the window moves; read
// ScrollPosition() after DragThumb, PageThumb and ReleaseThumb.
class ListWindow {
  public:
    static constexpr int kVisibleRows = 25;
    static constexpr int kScrollMax = 127;
    static constexpr int kWheelNotch = 120;

    // Not owned; nullptr for none.
    void SetListener(ListWindowListener* listener) { listener_ = listener; }

    // Starts over at row 0 with the window at the top. Reports nothing.
    void Load(int itemCount);

    void KeyDown(ListKey key, bool ctrl, bool shift);
    // Wheel units as the toolkit sends them; positive turns away from the user (up).
    void Wheel(int delta);
    // Does nothing at all when `row` is already current.
    void SetCurrentRow(int row);

    // Scroll bar arrows: the window moves by one row, the current row stays.
    void ScrollLineUp();
    void ScrollLineDown();
    // Thumb only; the window follows on ReleaseThumb.
    void DragThumb(int position);
    void PageThumb(ThumbDirection direction);
    void ReleaseThumb();

    int RowCount() const { return rowCount_; }
    int TopRow() const { return topRow_; }
    int CurrentRow() const { return currentRow_; }
    int MaxTopRow() const;
    int LastFullyShownRow() const;
    bool ScrollBarVisible() const { return MaxTopRow() > 0; }
    int ScrollPosition() const { return scrollPosition_; }
    // Thumb step of a track press; 0 when the list is too long for a whole step.
    int TrackPage() const;
    // 1 to kVisibleRows when the current row is in the window, else 0.
    int SlotOfCurrentRow() const;
    // The row slot n (1 to kVisibleRows) shows.
    int RowOfSlot(int slot) const { return topRow_ + slot - 1; }

  private:
    int PageStep() const;
    int ClampRow(long long row) const;
    int ClampTop(long long top) const;
    // Moves the window on its own; the current row stays.
    void MoveWindow(long long top);
    // Whether the window is brought to a current row that did not move.
    enum class Follow { WhenMoved, Always };
    // Moves the current row and brings the window to it.
    void MoveCurrentRow(long long row, Follow follow = Follow::WhenMoved);
    void SnapThumb();
    void ReportWindow();
    void ReportCurrentRow();

    ListWindowListener* listener_ = nullptr;
    int rowCount_ = 1;
    int topRow_ = 0;
    int currentRow_ = 0;
    int scrollPosition_ = 0;
    int wheelRemainder_ = 0;
};

} // namespace disc
