#include "files/DiscPath.h"

#include "files/DiscFolders.h"
#include "files/DiscPathSteps.h"
#include "text/Cp1251.h"

#include <climits>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace disc {

namespace {

// What the walk knows of the folder the next name is looked up in. The listing is not held
// here: the remembered listings stay within their bound however many names the path has, and
// one dropped meanwhile is found again.
struct FolderState {
    std::weak_ptr<const FolderListing> folder; // listed when first needed
    bool missing = false; // a name before was absent: nothing below exists, nothing is looked up
};

// Whether `folder` is the root of its file system: its parent is on another one, or is itself.
bool IsFileSystemRoot(const std::string& folder) {
    struct stat here;
    struct stat parent;
    if (::stat(folder.c_str(), &here) != 0 || ::stat((folder + "/..").c_str(), &parent) != 0)
        return false;
    return here.st_dev != parent.st_dev || here.st_ino == parent.st_ino;
}

// One look-up per name, in a remembered listing.
class Walk {
  public:
    Walk(DiscFolders& folders, const std::filesystem::path& root)
        : folders_(folders), path_(root.native(), '/') {}

    void Name(std::string_view cp1251) {
        const std::string utf8 = Cp1251ToUtf8(cp1251);
        std::optional<std::string> onDisc;
        // Past the system's path limit nothing can be looked up (and nothing opened).
        const bool lookUp =
            !state_.missing && path_.text().size() < PATH_MAX && CanNameAFile(cp1251);
        std::shared_ptr<const FolderListing> folder = state_.folder.lock();
        if (lookUp && !folder) {
            folder = folders_.Listing(path_.text());
            state_.folder = folder;
        }
        const FolderState before = state_;
        if (lookUp) {
            onDisc = folder->Find(cp1251, utf8);
            // Windows drops a name's trailing dots and spaces: the name as written first.
            const std::string_view trimmed = WithoutTrailingDotsAndSpaces(cp1251);
            if (!onDisc && trimmed.size() != cp1251.size())
                onDisc = folder->Find(trimmed, Cp1251ToUtf8(trimmed));
            // A name absent from a folder that could be listed (or no folder at all): nothing
            // below it exists, so the rest of the path is kept as written without looking.
            const FolderListing::State listed = folder->state();
            state_.missing = listed == FolderListing::State::Absent ||
                             (!onDisc && listed != FolderListing::State::Unreadable);
        }
        // Nor below a name with a NUL, where the system would read the path only up to there.
        if (!CanNameAFile(cp1251))
            state_.missing = true;
        path_.Append(onDisc ? *onDisc : utf8, before);
        state_.folder.reset();
    }

    void Up() {
        // Above the disc's folder ".." climbs beside and above it, but not above the root of
        // the file system the disc is on, as on Windows it stops at the drive's root: a disc
        // mounted at /media/USER/LABEL is a file system's root, one copied into a folder is not.
        if (path_.AtRootOrAbove() && IsFileSystemRoot(path_.text()))
            return;
        if (auto before = path_.Up(std::move(state_)))
            state_ = std::move(*before);
        else
            state_.folder.reset();
    }

    std::string Finish(bool trailingSeparator) { return path_.Finish(trailingSeparator); }

  private:
    DiscFolders& folders_;
    ResolvedPathText<std::string, FolderState> path_;
    FolderState state_;
};

} // namespace

std::filesystem::path ResolveDiscPath(DiscFolders& folders, const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    Walk walk(folders, root);
    const bool trailingSeparator = WalkDiscPath(windowsPath, walk);
    return walk.Finish(trailingSeparator);
}

std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    return ResolveDiscPath(DiscFolders::Shared(), root, windowsPath);
}

} // namespace disc
