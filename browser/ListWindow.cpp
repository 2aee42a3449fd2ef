#include "browser/ListWindow.h"

#include <algorithm>

namespace disc {

namespace {

constexpr int kLastSlotOffset = ListWindow::kVisibleRows - 1;

// round(numerator / denominator), halves up; both non-negative, denominator positive.
long long RoundedQuotient(long long numerator, long long denominator) {
    return (2 * numerator + denominator) / (2 * denominator);
}

} // namespace

void ListWindow::Load(int itemCount) {
    rowCount_ = std::max(itemCount, 1);
    topRow_ = 0;
    currentRow_ = 0;
    scrollPosition_ = 0;
    wheelRemainder_ = 0;
}

int ListWindow::MaxTopRow() const {
    return std::max(0, rowCount_ - kVisibleRows);
}

int ListWindow::LastFullyShownRow() const {
    return std::min(topRow_ + kLastSlotOffset, rowCount_ - 1);
}

int ListWindow::TrackPage() const {
    const int hiddenRows = rowCount_ - kVisibleRows;
    return hiddenRows > 0 ? kScrollMax / hiddenRows : 0;
}

int ListWindow::SlotOfCurrentRow() const {
    const int slot = currentRow_ - topRow_ + 1;
    return slot >= 1 && slot <= kVisibleRows ? slot : 0;
}

// Taken before the key acts, so Page Up and Page Down of one position use the same step.
int ListWindow::PageStep() const {
    return std::max(1, std::min(kLastSlotOffset, rowCount_ - 1 - topRow_));
}

int ListWindow::ClampRow(long long row) const {
    return static_cast<int>(std::clamp<long long>(row, 0, rowCount_ - 1));
}

int ListWindow::ClampTop(long long top) const {
    return static_cast<int>(std::clamp<long long>(top, 0, MaxTopRow()));
}

void ListWindow::KeyDown(ListKey key, bool ctrl, bool /*shift: no selection range here*/) {
    if (ctrl) {
        switch (key) {
        // To the first or last row with the window at that end, also when the row is already
        // there and only the window was scrolled away from it.
        case ListKey::Home:
            MoveCurrentRow(0, Follow::Always);
            return;
        case ListKey::End:
            MoveCurrentRow(rowCount_ - 1, Follow::Always);
            return;
        case ListKey::PageUp:
            MoveCurrentRow(topRow_);
            return;
        case ListKey::PageDown:
            MoveCurrentRow(LastFullyShownRow());
            return;
        case ListKey::Up:
            MoveWindow(topRow_ - 1LL);
            return;
        case ListKey::Down:
            MoveWindow(topRow_ + 1LL);
            return;
        default:
            return;
        }
    }
    switch (key) {
    case ListKey::Up:
        MoveCurrentRow(currentRow_ - 1LL);
        return;
    case ListKey::Down:
        MoveCurrentRow(currentRow_ + 1LL);
        return;
    case ListKey::PageDown: {
        const int step = PageStep();
        MoveWindow(static_cast<long long>(topRow_) + step);
        MoveCurrentRow(static_cast<long long>(currentRow_) + step);
        return;
    }
    case ListKey::PageUp: {
        const int step = PageStep();
        MoveWindow(static_cast<long long>(topRow_) - step);
        MoveCurrentRow(static_cast<long long>(currentRow_) - step);
        return;
    }
    default:
        return;
    }
}

void ListWindow::Wheel(int delta) {
    if (delta == 0) {
        return;
    }
    // A turn the other way starts a fresh notch.
    if ((delta > 0) != (wheelRemainder_ > 0)) {
        wheelRemainder_ = 0;
    }
    const long long units = static_cast<long long>(wheelRemainder_) + delta;
    const long long notches = units / kWheelNotch;
    wheelRemainder_ = static_cast<int>(units % kWheelNotch);
    if (notches != 0) {
        MoveCurrentRow(currentRow_ - notches);
    }
}

void ListWindow::SetCurrentRow(int row) {
    // The listener echoes the current row back from its reports; that must stay silent.
    if (ClampRow(row) == currentRow_) {
        return;
    }
    MoveCurrentRow(row);
}

void ListWindow::ScrollLineUp() {
    MoveWindow(topRow_ - 1LL);
}

void ListWindow::ScrollLineDown() {
    MoveWindow(topRow_ + 1LL);
}

void ListWindow::DragThumb(int position) {
    if (ScrollBarVisible()) {
        scrollPosition_ = std::clamp(position, 0, kScrollMax);
    }
}

void ListWindow::PageThumb(ThumbDirection direction) {
    if (!ScrollBarVisible()) {
        return;
    }
    const int step = direction == ThumbDirection::Up ? -TrackPage() : TrackPage();
    scrollPosition_ = std::clamp(scrollPosition_ + step, 0, kScrollMax);
}

void ListWindow::ReleaseThumb() {
    if (!ScrollBarVisible()) {
        return;
    }
    const int top = ClampTop(
        RoundedQuotient(static_cast<long long>(scrollPosition_) * MaxTopRow(), kScrollMax));
    if (top == topRow_) {
        SnapThumb(); // the thumb may have been left between two rows
        return;
    }
    MoveWindow(top);
}

void ListWindow::MoveWindow(long long top) {
    const int newTop = ClampTop(top);
    if (newTop == topRow_) {
        return;
    }
    topRow_ = newTop;
    SnapThumb();
    ReportWindow();
}

void ListWindow::MoveCurrentRow(long long row, Follow follow) {
    const int oldTop = topRow_;
    const int oldCurrent = currentRow_;
    currentRow_ = ClampRow(row);
    // A step against a bound is no move at all: the window stays where it was scrolled to.
    if (currentRow_ == oldCurrent && follow == Follow::WhenMoved) {
        return;
    }
    if (currentRow_ < topRow_) {
        topRow_ = currentRow_;
    } else if (currentRow_ > topRow_ + kLastSlotOffset) {
        topRow_ = currentRow_ - kLastSlotOffset;
    }
    if (topRow_ != oldTop) {
        SnapThumb();
        ReportWindow();
    }
    if (currentRow_ != oldCurrent) {
        ReportCurrentRow();
    }
}

void ListWindow::SnapThumb() {
    const int maxTop = MaxTopRow();
    scrollPosition_ = maxTop > 0 ? static_cast<int>(RoundedQuotient(
                                       static_cast<long long>(topRow_) * kScrollMax, maxTop))
                                 : 0;
}

void ListWindow::ReportWindow() {
    if (listener_ != nullptr) {
        listener_->OnWindowChanged();
    }
}

void ListWindow::ReportCurrentRow() {
    if (listener_ != nullptr) {
        listener_->OnCurrentRowChanged();
    }
}

} // namespace disc
