#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace disc {

// A folder as the system knows it, whatever path reached it (a link to "." names the folder it
// sits in).
struct FolderId {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FolderId&) const = default;
};

// What one folder of the disc holds, read once: its names keyed by their case-folded text so
// that a catalogue name finds its entry without regard to letter case. A name on disc that is
// not UTF-8 is read as Windows-1251 (an archive unpacked without conversion, a stick written
// by an old system), so the catalogue's Cyrillic finds it as well.
//
// A folder whose names would take more than the listing may hold is not kept in memory: its
// names are looked up one at a time (the exact spellings by asking the system, others by
// reading the folder through once and remembering the answer).
class FolderListing {
  public:
    enum class State {
        Listed,     // the names below are the folder's
        Unlisted,   // there and listable, too large to hold: looked up name by name
        Absent,     // no such folder (or not a folder): nothing below it exists
        Unreadable, // there but not listable: names can only be taken as written
    };

    // Counts the times folders' names are read through, by listings and name-by-name look-ups.
    using ReadCounter = std::shared_ptr<std::atomic<size_t>>;

    // Reads `folder` now, holding at most `maxBytes`.
    static std::shared_ptr<const FolderListing> Read(const std::string& folder, size_t maxBytes,
                                                     const ReadCounter& reads);
    // A folder the system would not open, by the error it gave (`errno`).
    static std::shared_ptr<const FolderListing> Missing(int error);

    ~FolderListing();
    FolderListing(const FolderListing&) = delete;
    FolderListing& operator=(const FolderListing&) = delete;

    State state() const { return state_; }
    FolderId id() const { return id_; }

    // The entry that the catalogue name `cp1251` (and `utf8`, the same name in UTF-8) stands
    // for: the exact UTF-8 spelling, else the exact Windows-1251 spelling (whether or not those
    // bytes are also UTF-8), else the first in byte order of the names equal to it without
    // regard to case. None when no name is.
    std::optional<std::string> Find(std::string_view cp1251, std::string_view utf8) const;

    // What the listing occupies in memory.
    size_t Bytes() const { return bytes_; }

  private:
    class NameByName;

    // A name and its key, as places in `text_`; the key shares the name's bytes when equal.
    struct Entry {
        uint32_t name;
        uint32_t key;
        uint16_t nameLength;
        uint16_t keyLength;
    };

    explicit FolderListing(State state);
    std::string_view NameOf(const Entry& e) const { return {text_.data() + e.name, e.nameLength}; }
    std::string_view KeyOf(const Entry& e) const { return {text_.data() + e.key, e.keyLength}; }
    std::optional<std::string> FindListed(std::string_view cp1251, std::string_view utf8) const;

    State state_;
    FolderId id_;
    std::string text_;             // every name, and every key that differs from its name
    std::vector<Entry> entries_;   // by key, then by name
    std::vector<uint32_t> byName_; // places in entries_, by name
    std::unique_ptr<NameByName> unlisted_;
    size_t bytes_ = 0;
};

} // namespace disc
