#pragma once

#include "browser/ListWindow.h"

#include <string>

namespace disc::test {

// Logs each report as "W(top,cur)" or "C(top,cur)", space-separated, with the values the
// model holds when it reports.
class RecordingListener : public ListWindowListener {
  public:
    explicit RecordingListener(const ListWindow& list) : list_(list) {}

    void OnWindowChanged() override { Record('W'); }
    void OnCurrentRowChanged() override { Record('C'); }

    const std::string& Log() const { return log_; }
    void Clear() { log_.clear(); }

  private:
    void Record(char kind) {
        if (!log_.empty()) {
            log_ += ' ';
        }
        log_ += kind;
        log_ +=
            '(' + std::to_string(list_.TopRow()) + ',' + std::to_string(list_.CurrentRow()) + ')';
    }

    const ListWindow& list_;
    std::string log_;
};

// Loads `rows` items and places the current row and the window, without a listener attached.
// The window is placed with the scroll bar arrows so the current row may end up outside it.
inline void Place(ListWindow& list, int rows, int top, int current) {
    list.SetListener(nullptr);
    list.Load(rows);
    list.SetCurrentRow(current);
    for (int guard = 0; list.TopRow() < top && guard <= rows; ++guard) {
        list.ScrollLineDown();
    }
    for (int guard = 0; list.TopRow() > top && guard <= rows; ++guard) {
        list.ScrollLineUp();
    }
}

} // namespace disc::test
