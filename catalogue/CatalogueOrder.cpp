#include "catalogue/CatalogueOrder.h"

#include "catalogue/CatalogueKey.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace disc {

namespace {

constexpr std::size_t kLeastKeyBudget = 8 << 20;

// A line's place while sorting: the first 16 bytes of its key held in the entry, so that most
// comparisons, in a run's sort and in the merge of runs, end without the rest of the key.
struct Entry {
    std::uint64_t head[2]; // key bytes 0-7 and 8-15, big-endian, zero past the key's end
    std::size_t line;
};

constexpr std::size_t kHeadBytes = sizeof(Entry::head);

// A line left out, and the one that stays in its place.
struct LineDrop {
    std::size_t dropped, kept;
};

// Copied out first, so that a full word is read in one load (and byte swap).
std::uint64_t BigEndianWord(std::string_view bytes) {
    unsigned char word[8] = {};
    std::memcpy(word, bytes.data(), std::min<std::size_t>(sizeof word, bytes.size()));
    std::uint64_t value = 0;
    for (const unsigned char byte : word)
        value = value << 8 | byte;
    return value;
}

Entry EntryFor(std::size_t line, std::string_view key) {
    return {{BigEndianWord(key), BigEndianWord(key.substr(std::min<std::size_t>(8, key.size())))},
            line};
}

// Orders the heads; 0 when they are equal, which says nothing yet about the keys: they agree
// up to the shorter one's end or byte 16, whichever comes first, and a key's end and a zero
// byte in the other look alike.
int CompareHeads(const Entry& a, const Entry& b) {
    if (a.head[0] != b.head[0])
        return a.head[0] < b.head[0] ? -1 : 1;
    if (a.head[1] != b.head[1])
        return a.head[1] < b.head[1] ? -1 : 1;
    return 0;
}

// Keys past the head: the bytes both heads hold are equal, the rest decides.
int CompareTails(std::string_view a, std::string_view b) {
    const std::size_t same = std::min({kHeadBytes, a.size(), b.size()});
    return a.substr(same).compare(b.substr(same));
}

// The keys of one run of consecutive lines, appended into one buffer that keeps its
// allocation from run to run.
class RunKeys {
  public:
    explicit RunKeys(std::size_t budget) : budget_(budget) { keys_.reserve(budget); }

    // Adds the key of line `first() + size()`; false, adding nothing, when it does not fit in
    // the budget and the run already has a line (a run's first key is taken whatever its size).
    // The buffer is never grown past what was reserved, where it would take twice the room.
    bool Add(std::string_view text) {
        const std::size_t begin = keys_.size();
        if (!ends_.empty() && begin + UsualMostCatalogueKeyBytes(text.size()) > keys_.capacity())
            return false;
        AppendCatalogueKey(text, keys_);
        if (!ends_.empty() && keys_.size() > budget_) {
            keys_.resize(begin);
            return false;
        }
        ends_.push_back(keys_.size());
        return true;
    }
    std::size_t first() const { return first_; }
    std::size_t size() const { return ends_.size(); }
    // The key of line `line` of the run.
    std::string_view KeyOf(std::size_t line) const {
        const std::size_t i = line - first_;
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(keys_).substr(begin, ends_[i] - begin);
    }
    // Starts the next run, just after this one's lines.
    void Next() {
        first_ += ends_.size();
        keys_.clear();
        ends_.clear();
    }

  private:
    std::size_t budget_;
    std::size_t first_ = 0;
    std::string keys_;
    std::vector<std::size_t> ends_;
};

// The run's entries sorted by key, ties in reading order; of equal keys the earliest kept, and
// each line left out noted in `drops` beside the line that stays (when there is `drops`).
// Returns where the kept ones end.
std::vector<Entry>::iterator SortRun(std::vector<Entry>::iterator begin,
                                     std::vector<Entry>::iterator end, const RunKeys& keys,
                                     std::vector<LineDrop>* drops) {
    const auto compare = [&keys](const Entry& a, const Entry& b) {
        const int c = CompareHeads(a, b);
        return c != 0 ? c : CompareTails(keys.KeyOf(a.line), keys.KeyOf(b.line));
    };
    std::sort(begin, end, [&](const Entry& a, const Entry& b) {
        const int c = compare(a, b);
        return c != 0 ? c < 0 : a.line < b.line;
    });
    if (begin == end)
        return end;
    auto kept = begin;
    for (auto it = begin + 1; it != end; ++it) {
        if (compare(*kept, *it) != 0)
            *++kept = *it;
        else if (drops)
            drops->push_back({it->line, kept->line});
    }
    return kept + 1;
}

struct Run {
    std::size_t begin, end; // positions in the entries of the run's sorted lines
};

// A key computed again while merging, only when heads tie: the buffer keeps its allocation.
struct MergeKey {
    static constexpr std::size_t kNone = std::size_t(-1);

    std::size_t line = kNone; // whose key `key` holds
    std::string key;

    std::string_view Of(const TextLines& lines, std::size_t wanted) {
        if (line != wanted) {
            key.clear();
            AppendCatalogueKey(lines[wanted], key);
            line = wanted;
        }
        return key;
    }
};

// Merges the sorted runs (in reading order) into one, dropping a line whose key equals the
// last one kept: of equal keys the earliest run's line comes first, so the line read first
// stays. Heads are compared by their entries; the full keys only when the heads tie. Lines
// left out are noted in `drops` when there is `drops`.
std::vector<std::size_t> MergeRuns(const TextLines& lines, const std::vector<Entry>& entries,
                                   std::vector<Run> runs, std::vector<LineDrop>* drops) {
    std::vector<MergeKey> runKeys(runs.size());
    const auto compare = [&](const Entry& a, MergeKey& keyA, const Entry& b, MergeKey& keyB) {
        const int c = CompareHeads(a, b);
        return c != 0 ? c : CompareTails(keyA.Of(lines, a.line), keyB.Of(lines, b.line));
    };
    // A heap of run numbers, the least head on top, of equal heads the earliest run.
    const auto later = [&](std::size_t a, std::size_t b) {
        const int c =
            compare(entries[runs[a].begin], runKeys[a], entries[runs[b].begin], runKeys[b]);
        return c != 0 ? c > 0 : a > b;
    };
    std::vector<std::size_t> heads;
    std::size_t kept = 0;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        kept += runs[r].end - runs[r].begin;
        if (runs[r].begin != runs[r].end)
            heads.push_back(r);
    }
    std::make_heap(heads.begin(), heads.end(), later);

    std::vector<std::size_t> merged;
    merged.reserve(kept);
    Entry last{};
    MergeKey lastKey;
    while (!heads.empty()) {
        std::pop_heap(heads.begin(), heads.end(), later);
        const std::size_t r = heads.back();
        const Entry& head = entries[runs[r].begin];
        if (merged.empty() || compare(head, runKeys[r], last, lastKey) != 0) {
            merged.push_back(head.line);
            last = head;
            if (runKeys[r].line == head.line)
                std::swap(lastKey, runKeys[r]); // the key is kept for the next comparison
        } else if (drops) {
            drops->push_back({head.line, last.line});
        }
        if (++runs[r].begin != runs[r].end)
            std::push_heap(heads.begin(), heads.end(), later);
        else
            heads.pop_back();
    }
    return merged;
}

// Tells of every line left out with the line that stays in its place. The merge's drops name
// lines that stay; a run's drop names its run's line, which the merge may have left out too.
void TellDrops(const std::vector<LineDrop>& runDrops, std::vector<LineDrop> mergeDrops,
               const DroppedLine& dropped) {
    const auto byDropped = [](const LineDrop& a, const LineDrop& b) {
        return a.dropped < b.dropped;
    };
    std::sort(mergeDrops.begin(), mergeDrops.end(), byDropped);
    for (const LineDrop& drop : mergeDrops)
        dropped(drop.dropped, drop.kept);
    for (const LineDrop& drop : runDrops) {
        const auto merged = std::lower_bound(mergeDrops.begin(), mergeDrops.end(),
                                             LineDrop{drop.kept, 0}, byDropped);
        const bool keptDropped = merged != mergeDrops.end() && merged->dropped == drop.kept;
        dropped(drop.dropped, keptDropped ? merged->kept : drop.kept);
    }
}

// The catalogue's order, noting the lines left out within runs and in the merge where asked.
std::vector<std::size_t> SortAndMerge(const TextLines& lines, std::size_t keyBudget,
                                      std::vector<LineDrop>* runDrops,
                                      std::vector<LineDrop>* mergeDrops) {
    std::vector<Entry> entries;
    entries.reserve(lines.size());
    std::vector<Run> runs;
    {
        // A small catalogue reserves no more than its keys can take.
        RunKeys keys(
            std::min(keyBudget, UsualMostCatalogueKeyBytes(lines.textBytes()) + 4 * lines.size()));
        const auto closeRun = [&] {
            for (std::size_t line = keys.first(); line < keys.first() + keys.size(); ++line)
                entries.push_back(EntryFor(line, keys.KeyOf(line)));
            const auto begin = entries.begin() + std::ptrdiff_t(keys.first());
            const auto end = SortRun(begin, entries.end(), keys, runDrops);
            runs.push_back(
                {std::size_t(begin - entries.begin()), std::size_t(end - entries.begin())});
            keys.Next();
        };
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (!keys.Add(lines[line])) {
                closeRun();
                keys.Add(lines[line]);
            }
        }
        if (keys.size() != 0)
            closeRun();
    }

    if (runs.size() == 1) {
        std::vector<std::size_t> order;
        order.reserve(runs.front().end);
        for (std::size_t i = 0; i < runs.front().end; ++i)
            order.push_back(entries[i].line);
        return order;
    }
    return MergeRuns(lines, entries, std::move(runs), mergeDrops);
}

} // namespace

std::size_t KeyBudgetFor(const TextLines& lines) {
    return std::max(lines.textBytes(), kLeastKeyBudget);
}

std::vector<std::size_t> SortedDistinctLines(const TextLines& lines, std::size_t keyBudget,
                                             const DroppedLine& dropped) {
    if (!dropped)
        return SortAndMerge(lines, keyBudget, nullptr, nullptr);
    // Lines left out within a run, beside the run's line that stays: a line the merge then
    // leaves out in turn hands its place on to the line that stays there.
    std::vector<LineDrop> runDrops;
    std::vector<LineDrop> mergeDrops;
    std::vector<std::size_t> order = SortAndMerge(lines, keyBudget, &runDrops, &mergeDrops);
    TellDrops(runDrops, std::move(mergeDrops), dropped);
    return order;
}

} // namespace disc
