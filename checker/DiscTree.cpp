/*
 * Builds an in-memory tree of the disc folder's listings, reading each folder at most once and
 * only when a path walk first passes through it. Walk splits the part of a path after the root
 * into names, has Read list each folder on the way, finds each name by binary search in the sorted
 * listing and creates child nodes on demand. ListingOf, TypeOf, TargetTypeOf and
 * ReachedWithoutLinks all answer from that one cache. The system is asked directly only for paths
 * outside the root, for "." or "..", below a folder that cannot be listed, and to follow a link.
 */
#include "checker/DiscTree.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace disc::check {

namespace {

using Type = DiscTree::Type;

Type TypeOfMode(mode_t mode) {
    return S_ISREG(mode)   ? Type::File
           : S_ISDIR(mode) ? Type::Folder
           : S_ISLNK(mode) ? Type::Link
                           : Type::Other;
}

// Asks the system, for what the listings cannot tell.
Type SystemType(std::string_view path, bool followLinks) {
    const std::string text(path);
    struct stat info {};
    // lstat keeps a link reported as Link, while stat reports what it leads to; any failure, not
    // only a missing file, gives Missing.
    const int result = followLinks ? ::stat(text.c_str(), &info) : ::lstat(text.c_str(), &info);
    return result == 0 ? TypeOfMode(info.st_mode) : Type::Missing;
}

Type TypeOfDirent(DIR* dir, const dirent& entry) {
    switch (entry.d_type) {
    case DT_REG:
        return Type::File;
    case DT_DIR:
        return Type::Folder;
    case DT_LNK:
        return Type::Link;
    case DT_UNKNOWN: { // some file systems do not say: ask, relative to the open folder
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW keeps a link reported as Link, the same answer DT_LNK gives.
        if (::fstatat(::dirfd(dir), entry.d_name, &info, AT_SYMLINK_NOFOLLOW) != 0)
            return Type::Missing;
        return TypeOfMode(info.st_mode);
    }
    default:
        return Type::Other;
    }
}

bool IsFolderLike(Type type) {
    return type == Type::Folder || type == Type::Link; // a link may lead to a folder
}

} // namespace

struct DiscTree::Node {
    bool read = false;
    Listing listing;
    std::vector<std::unique_ptr<Node>> below; // beside listing.entries, made when walked into
};

DiscTree::DiscTree(std::string root) : root_(std::move(root)), top_(std::make_unique<Node>()) {
    // Trailing separators are dropped so that Walk's prefix test treats "/disc/" like "/disc"; a
    // lone "/" is kept.
    while (root_.size() > 1 && root_.back() == '/')
        root_.pop_back();
}

DiscTree::~DiscTree() = default;

void DiscTree::Read(Node& node, std::string_view path) {
    // Marked read and counted before the folder is opened, so a folder that cannot be listed is
    // tried only once and keeps its error.
    node.read = true;
    ++foldersRead_;
    Listing& listing = node.listing;
    errno = 0;
    DIR* dir = ::opendir(std::string(path).c_str());
    if (!dir) {
        // An opendir failure that leaves errno at 0 still records EIO, so the listing never passes
        // for a readable one.
        listing.error = errno != 0 ? errno : EIO;
        return;
    }
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            // A null entry with errno still 0 is the normal end of the listing; any other value is
            // the error that ends it.
            listing.error = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            listing.entries.push_back({std::string(name), TypeOfDirent(dir, *entry)});
    }
    ::closedir(dir);
    // A listing is all or nothing, so a partial read cannot make names that are present look
    // missing.
    if (listing.error != 0)
        listing.entries.clear();
    // Sorted so Walk can use lower_bound; below is resized only after sorting, so slot i holds the
    // child of entry i.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const Entry& a, const Entry& b) { return a.name < b.name; });
    listing.entries.shrink_to_fit();
    node.below.resize(listing.entries.size());
}

DiscTree::Found DiscTree::Walk(std::string_view path) {
    if (path == root_)
        return {Type::Folder, false, top_.get()};
    // The character after the root must be "/": with root "/disc", "/discs/a" fails here. Such a
    // path counts as reached through a link, so ReachedWithoutLinks gives false for it.
    if (!path.starts_with(root_) || path.size() <= root_.size() || path[root_.size()] != '/')
        return {SystemType(path, false), true, nullptr}; // not below the root
    Node* node = top_.get();
    bool throughLink = false;
    std::size_t i = root_.size() + 1;
    for (;;) {
        const std::size_t end = std::min(path.find('/', i), path.size());
        const std::string_view name = path.substr(i, end - i);
        if (name.empty()) { // a doubled or trailing "/"
            if (end == path.size())
                return {Type::Folder, throughLink, node};
            i = end + 1;
            continue;
        }
        // These would change which folder the walk is in, so the system resolves the whole path
        // instead.
        if (name == "." || name == "..")
            return {SystemType(path, false), true, nullptr};
        if (!node->read)
            Read(*node, path.substr(0, i - 1));
        const Listing& listing = node->listing;
        if (listing.error != 0) {
            // Below a folder that cannot be listed a name may still be reached: ask.
            const bool notThere = listing.error == ENOENT || listing.error == ENOTDIR;
            return {notThere ? Type::Missing : SystemType(path, false), true, nullptr};
        }
        const auto found = std::lower_bound(
            listing.entries.begin(), listing.entries.end(), name,
            [](const Entry& e, std::string_view n) { return std::string_view(e.name) < n; });
        if (found == listing.entries.end() || found->name != name)
            return {Type::Missing, throughLink, nullptr};
        const Type type = found->type;
        if (!IsFolderLike(type))
            return {end == path.size() ? type : Type::Missing, throughLink, nullptr};
        auto& below = node->below[std::size_t(found - listing.entries.begin())];
        if (!below)
            below = std::make_unique<Node>();
        if (end == path.size())
            return {type, throughLink, below.get()};
        // Set only once a link has been passed, so a path that ends on a link returns type Link
        // without throughLink.
        throughLink = throughLink || type == Type::Link;
        node = below.get();
        i = end + 1;
    }
}

const DiscTree::Listing& DiscTree::ListingOf(std::string_view folder) {
    static const Listing notThere{ENOENT, {}};
    const Found found = Walk(folder);
    if (!found.folder)
        return notThere;
    if (!found.folder->read)
        Read(*found.folder, folder);
    return found.folder->listing;
}

DiscTree::Type DiscTree::TypeOf(std::string_view path) {
    return Walk(path).type;
}

DiscTree::Type DiscTree::TargetTypeOf(std::string_view path) {
    const Type type = TypeOf(path);
    return type == Type::Link ? SystemType(path, true) : type;
}

bool DiscTree::ReachedWithoutLinks(std::string_view path) {
    const Found found = Walk(path);
    return found.type != Type::Link && !found.throughLink;
}

} // namespace disc::check
