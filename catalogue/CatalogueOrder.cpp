#include "CatalogueOrder.h"

#include "WordSort.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <string_view>

namespace disc {

namespace {

constexpr std::size_t kLeastKeyBudget = 8 << 20;

// The keys of one run of consecutive lines, in one buffer.
class RunKeys {
  public:
    explicit RunKeys(std::size_t budget) : budget_(budget) { keys_.reserve(budget); }

    // Adds the key of the next line; false, adding nothing, when it does not fit in the budget
    // and the run already has a line (a run's first key is taken whatever its size).
    bool Add(const std::string& key) {
        if (!ends_.empty() && keys_.size() + key.size() > budget_)
            return false;
        keys_ += key;
        ends_.push_back(keys_.size());
        return true;
    }
    std::size_t size() const { return ends_.size(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(keys_).substr(begin, ends_[i] - begin);
    }
    void Clear() {
        keys_.clear();
        ends_.clear();
    }

  private:
    std::size_t budget_;
    std::string keys_;
    std::vector<std::size_t> ends_;
};

// Lines [first, first + keys.size()) sorted in `order` (which holds their numbers); equal ones
// dropped, the earliest kept (the sort is stable). Returns where the kept ones end.
std::vector<std::size_t>::iterator SortRun(std::vector<std::size_t>::iterator order,
                                           std::size_t first, const RunKeys& keys) {
    const auto end = order + std::ptrdiff_t(keys.size());
    const auto key = [&](std::size_t line) { return keys[line - first]; };
    std::stable_sort(order, end, [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    return std::unique(order, end, [&](std::size_t a, std::size_t b) { return key(a) == key(b); });
}

struct Run {
    std::size_t begin, end; // positions in the order of the run's sorted lines
};

// The head of a run while merging: its next line and that line's key.
struct RunHead {
    std::string key;
    std::size_t run;
    std::size_t at;
};

// Orders heads so that the queue's top is the least key, and of equal keys the earliest run:
// runs are in reading order, so the line read first is taken first.
struct LaterHead {
    bool operator()(const RunHead& a, const RunHead& b) const {
        const int c = a.key.compare(b.key);
        return c != 0 ? c > 0 : a.run > b.run;
    }
};

std::vector<std::size_t> MergeRuns(const TextLines& lines, const std::vector<std::size_t>& order,
                                   const std::vector<Run>& runs, const WordSort& sort) {
    std::vector<RunHead> heads; // a heap, least key on top
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (runs[r].begin != runs[r].end)
            heads.push_back({sort.SortKey(lines[order[runs[r].begin]]), r, runs[r].begin});
    }
    std::make_heap(heads.begin(), heads.end(), LaterHead{});
    std::size_t kept = 0;
    for (const Run& run : runs)
        kept += run.end - run.begin;
    std::vector<std::size_t> merged;
    merged.reserve(kept);
    std::string lastKey;
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), LaterHead{});
        RunHead head = std::move(heads.back());
        heads.pop_back();
        if (merged.empty() || head.key != lastKey) {
            merged.push_back(order[head.at]);
            lastKey.swap(head.key);
        }
        if (++head.at != runs[head.run].end) {
            head.key = sort.SortKey(lines[order[head.at]]);
            heads.push_back(std::move(head));
            std::push_heap(heads.begin(), heads.end(), LaterHead{});
        }
    }
    return merged;
}

} // namespace

std::size_t KeyBudgetFor(const TextLines& lines) {
    return std::max(lines.textBytes(), kLeastKeyBudget);
}

std::vector<std::size_t> SortedDistinctLines(const TextLines& lines, std::size_t keyBudget) {
    const WordSort sort;
    std::vector<std::size_t> order(lines.size());
    std::iota(order.begin(), order.end(), std::size_t{0});

    std::vector<Run> runs;
    {
        // Keys are about six times their text: a small catalogue reserves no more than it needs.
        RunKeys keys(std::min(keyBudget, lines.textBytes() * 8));
        std::size_t first = 0;
        const auto closeRun = [&] {
            const auto begin = order.begin() + std::ptrdiff_t(first);
            const auto end = SortRun(begin, first, keys);
            runs.push_back({first, std::size_t(end - order.begin())});
            first += keys.size();
            keys.Clear();
        };
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const std::string key = sort.SortKey(lines[line]);
            if (!keys.Add(key)) {
                closeRun();
                keys.Add(key);
            }
        }
        if (keys.size() != 0)
            closeRun();
    }

    if (runs.size() == 1) {
        order.resize(runs.front().end);
        return order;
    }
    return MergeRuns(lines, order, runs, sort);
}

} // namespace disc
