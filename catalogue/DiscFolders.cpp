#include "catalogue/DiscFolders.h"

#include <cerrno>
#include <sys/stat.h>

namespace disc {

std::shared_ptr<const FolderListing> DiscFolders::Listing(const std::string& folder) {
    // The folder's identity first: a path through a link finds the listing read through another.
    struct stat status;
    if (::stat(folder.c_str(), &status) != 0)
        return FolderListing::Missing(errno);
    if (!S_ISDIR(status.st_mode))
        return FolderListing::Missing(ENOTDIR);
    {
        const std::lock_guard lock(mutex_);
        const auto found = listings_.find(FolderId{status.st_dev, status.st_ino});
        if (found != listings_.end()) {
            order_.splice(order_.begin(), order_, found->second.place);
            return found->second.listing;
        }
    }
    // Read without holding the lock, so that other threads' look-ups go on meanwhile.
    auto listing = FolderListing::Read(folder, budget_, reads_);
    const FolderListing::State state = listing->state();
    if (state != FolderListing::State::Listed && state != FolderListing::State::Unlisted)
        return listing; // asked again next time: the reason may pass (too many open files)
    const std::lock_guard lock(mutex_);
    const auto found = listings_.find(listing->id());
    if (found != listings_.end())
        return found->second.listing; // another thread read it meanwhile
    KeepLocked(listing);
    return listing;
}

void DiscFolders::KeepLocked(std::shared_ptr<const FolderListing> listing) {
    const size_t bytes = listing->Bytes();
    if (bytes > budget_)
        return;
    while (bytes_ + bytes > budget_ && !order_.empty()) {
        const auto dropped = listings_.find(order_.back());
        bytes_ -= dropped->second.listing->Bytes();
        listings_.erase(dropped);
        order_.pop_back();
    }
    const FolderId id = listing->id();
    order_.push_front(id);
    listings_.emplace(id, Remembered{std::move(listing), order_.begin()});
    bytes_ += bytes;
}

size_t DiscFolders::Bytes() const {
    const std::lock_guard lock(mutex_);
    return bytes_;
}

DiscFolders& DiscFolders::Shared() {
    static DiscFolders folders;
    return folders;
}

} // namespace disc
