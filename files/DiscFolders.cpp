/*
 * Serves folder listings from a least-recently-used cache keyed by device and inode, beside a
 * smaller map from path text to that identity. Listing first tries the path map, then stats the
 * folder, then reads it outside the lock and stores it. FindLocked moves each hit to the front of
 * order_. Every Locked method expects mutex_ to be held.
 */
#include "files/DiscFolders.h"

#include <cerrno>
#include <sys/stat.h>

namespace disc {

std::shared_ptr<const FolderListing> DiscFolders::Listing(const std::string& folder) {
    {
        const std::lock_guard lock(mutex_);
        const auto known = folderIds_.find(folder);
        if (known != folderIds_.end()) {
            if (auto listing = FindLocked(known->second))
                return listing;
        }
    }
    // The folder's identity first: a path through a link finds the listing read through another.
    struct stat status;
    // stat follows links, so two paths to the same folder get one id. A failure is returned as a
    // Missing listing and is never remembered.
    if (::stat(folder.c_str(), &status) != 0)
        return FolderListing::Missing(errno);
    if (!S_ISDIR(status.st_mode))
        return FolderListing::Missing(ENOTDIR);
    const FolderId id{status.st_dev, status.st_ino};
    {
        const std::lock_guard lock(mutex_);
        RememberIdLocked(folder, id);
        if (auto listing = FindLocked(id))
            return listing;
    }
    // Read without holding the lock, so that other threads' look-ups go on meanwhile.
    auto listing = FolderListing::Read(folder, budget_ - MostForPaths(), reads_);
    const FolderListing::State state = listing->state();
    // Only Listed and Unlisted listings are kept; any other state is read again on the next call.
    if (state != FolderListing::State::Listed && state != FolderListing::State::Unlisted)
        return listing; // asked again next time: the reason may pass (too many open files)
    const std::lock_guard lock(mutex_);
    // Two threads may read the same folder at once. The listing stored first is returned, and this
    // one is discarded.
    if (auto found = FindLocked(listing->id()))
        return found; // another thread read it meanwhile
    KeepLocked(listing);
    return listing;
}

std::shared_ptr<const FolderListing> DiscFolders::FindLocked(const FolderId& id) {
    const auto found = listings_.find(id);
    if (found == listings_.end())
        return nullptr;
    order_.splice(order_.begin(), order_, found->second.place);
    return found->second.listing;
}

void DiscFolders::RememberIdLocked(const std::string& folder, const FolderId& id) {
    const size_t bytes = folder.size() + kKnownPathOverhead;
    // With the default 32 MiB budget, paths get 2 MiB. A single path over that share is never
    // remembered, and when the map would overflow it is emptied all at once.
    if (bytes > MostForPaths())
        return;
    if (pathBytes_ + bytes > MostForPaths()) {
        folderIds_.clear();
        pathBytes_ = 0;
    }
    if (!folderIds_.contains(folder)) {
        MakeRoomLocked(bytes);
        folderIds_.emplace(folder, id);
        pathBytes_ += bytes;
    }
}

void DiscFolders::MakeRoomLocked(size_t bytes) {
    // Drops listings from the back of order_, the least recently used. Path bytes count toward the
    // total but are never dropped here.
    while (listingBytes_ + pathBytes_ + bytes > budget_ && !order_.empty()) {
        const auto dropped = listings_.find(order_.back());
        listingBytes_ -= dropped->second.listing->Bytes();
        listings_.erase(dropped);
        order_.pop_back();
    }
}

void DiscFolders::KeepLocked(std::shared_ptr<const FolderListing> listing) {
    const size_t bytes = listing->Bytes();
    // A listing larger than its share is not stored, though the caller still gets it.
    if (bytes > budget_ - MostForPaths())
        return;
    MakeRoomLocked(bytes);
    const FolderId id = listing->id();
    order_.push_front(id);
    listings_.emplace(id, Remembered{std::move(listing), order_.begin()});
    listingBytes_ += bytes;
}

size_t DiscFolders::Bytes() const {
    const std::lock_guard lock(mutex_);
    return listingBytes_ + pathBytes_;
}

DiscFolders& DiscFolders::Shared() {
    // A function-local static is initialised once, even when several threads call at the same
    // time.
    static DiscFolders folders;
    return folders;
}

} // namespace disc
