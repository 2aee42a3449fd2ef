#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace disc {

// What one folder of the disc holds, read once: its names keyed by their case-folded text so
// that a catalogue name finds its entry without regard to letter case. A name on disc that is
// not UTF-8 is read as Windows-1251 (an archive unpacked without conversion, a stick written
// by an old system), so the catalogue's Cyrillic finds it as well.
class FolderListing {
  public:
    enum class State {
        Listed,     // the names below are the folder's
        Absent,     // no such folder (or not a folder): nothing below it exists
        Unreadable, // there but not listable: names can only be taken as written
    };

    // Reads `folder` now.
    static FolderListing Read(const std::string& folder);

    State state() const { return state_; }

    // The entry that the catalogue name `cp1251` (and `utf8`, the same name in UTF-8) stands
    // for: the exact UTF-8 spelling, else the exact Windows-1251 spelling, else the first in
    // byte order of the names equal to it without regard to case. Null when none is.
    const std::string* Find(std::string_view cp1251, std::string_view utf8) const;

    // Roughly what the listing occupies in memory.
    size_t Bytes() const { return bytes_; }

  private:
    struct Entry {
        std::string key; // the name's case-folded text

        std::string name; // the name's bytes on disc
    };
    State state_ = State::Absent;
    std::vector<Entry> entries_; // by key, then by name
    size_t bytes_ = 0;
};

// Folder listings remembered while the program runs: the disc does not change under it, and
// listing a large folder again on every look-up (each pointer move over the preview) is what
// made those look-ups slow. Memory is bounded: the least recently used listings are dropped
// once `budgetBytes` is exceeded, and a single listing larger than that is not kept at all.
// Safe to use from several threads.
class DiscFolders {
  public:
    static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;

    explicit DiscFolders(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    // The listing of `folder`, read now or remembered from before.
    std::shared_ptr<const FolderListing> Listing(const std::string& folder);

    size_t Bytes() const;
    size_t FoldersRead() const;

    // The listings every path resolution of this process shares.
    static DiscFolders& Shared();

  private:
    using Order = std::list<std::string>; // most recently used first
    struct Remembered {
        std::shared_ptr<const FolderListing> listing;
        Order::iterator place;
    };

    void KeepLocked(const std::string& folder, std::shared_ptr<const FolderListing> listing);

    const size_t budget_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Remembered> listings_;
    Order order_;
    size_t bytes_ = 0;
    size_t foldersRead_ = 0;
};

} // namespace disc
