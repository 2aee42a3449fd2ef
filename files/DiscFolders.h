#pragma once

#include "files/FolderListing.h"

#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace disc {

// Folder listings remembered while the program runs: the disc does not change under it, and
// listing a large folder again on every look-up (each pointer move over the preview) is what
// made those look-ups slow. A folder is remembered as itself, not by the path that reached it,
// so paths through links to the same folder share one listing; the folder each path names is
// remembered too (in at most a sixteenth of the budget, forgotten all at once when full), so
// that a remembered folder costs no call to the system. Memory is bounded: listings and paths
// stay within `budgetBytes`, the least recently used listings dropped first, and a folder whose
// names would take more than the listings' share is looked up name by name instead of listed.
// Safe to use from several threads.
class DiscFolders {
  public:
    static constexpr size_t kDefaultBudgetBytes = size_t{32} << 20;

    explicit DiscFolders(size_t budgetBytes = kDefaultBudgetBytes) : budget_(budgetBytes) {}

    // The listing of `folder`, read now or remembered from before.
    std::shared_ptr<const FolderListing> Listing(const std::string& folder);

    // What the remembered listings and paths occupy.
    size_t Bytes() const;
    // Times a folder's names were read through: to list it, or to look a name up in it.
    size_t FoldersRead() const { return *reads_; }

    // The listings every path resolution of this process shares.
    static DiscFolders& Shared();

  private:
    struct IdHash {
        size_t operator()(const FolderId& id) const {
            return std::hash<ino_t>()(id.inode) * 31 + std::hash<dev_t>()(id.device);
        }
    };
    using Order = std::list<FolderId>; // most recently used first
    struct Remembered {
        std::shared_ptr<const FolderListing> listing;
        Order::iterator place;
    };

    // A path's string and hash node beside its text, and the folder it names.
    static constexpr size_t kKnownPathOverhead = sizeof(std::string) + sizeof(FolderId) + 32;

    std::shared_ptr<const FolderListing> FindLocked(const FolderId& id);
    size_t MostForPaths() const { return budget_ / 16; }
    void RememberIdLocked(const std::string& folder, const FolderId& id);
    // Drops the least recently used listings until `bytes` more fit in the budget.
    void MakeRoomLocked(size_t bytes);
    void KeepLocked(std::shared_ptr<const FolderListing> listing);

    const size_t budget_;
    const FolderListing::ReadCounter reads_ = std::make_shared<std::atomic<size_t>>(0);
    mutable std::mutex mutex_;
    std::unordered_map<FolderId, Remembered, IdHash> listings_;
    Order order_;
    size_t listingBytes_ = 0;
    std::unordered_map<std::string, FolderId> folderIds_; // the folder each path named
    size_t pathBytes_ = 0;
};

} // namespace disc
