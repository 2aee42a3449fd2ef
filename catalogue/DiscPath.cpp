#include "catalogue/DiscPath.h"

#include "catalogue/Cp1251.h"
#include "catalogue/DiscFolders.h"

#include <climits>
#include <vector>

namespace disc {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// One name of the path as far as the walk has gone: where the text stood before it, and what
// was known of the folder it was looked up in, so that a following ".." goes back to exactly
// that state. The folder's listing is not held here: the remembered listings stay within their
// bound however many names the path has, and one dropped meanwhile is found again.
struct Step {
    size_t length;
    std::weak_ptr<const FolderListing> folder;
    bool missing;
    bool up; // a ".." that climbed above the root
};

// The path is built in one string with one look-up per name in a remembered listing, so the
// walk takes time in proportion to the path's length however many names it has.
class Walk {
  public:
    Walk(DiscFolders& folders, const std::filesystem::path& root)
        : folders_(folders), path_(root.native()) {}

    void Name(std::string_view cp1251) {
        const std::string utf8 = Cp1251ToUtf8(cp1251);
        std::optional<std::string> onDisc;
        // Past the system's path limit nothing can be looked up (and nothing opened).
        const bool lookUp = !missing_ && path_.size() < PATH_MAX && CanNameAFile(cp1251);
        if (lookUp && !folder_)
            folder_ = folders_.Listing(path_);
        steps_.push_back(Step{path_.size(), folder_, missing_, false});
        if (lookUp) {
            onDisc = folder_->Find(cp1251, utf8);
            // A name absent from a folder that could be listed (or no folder at all): nothing
            // below it exists, so the rest of the path is kept as written without looking.
            const FolderListing::State state = folder_->state();
            missing_ = state == FolderListing::State::Absent ||
                       (!onDisc && state != FolderListing::State::Unreadable);
        }
        // Nor below a name with a NUL, where the system would read the path only up to there.
        if (!CanNameAFile(cp1251))
            missing_ = true;
        Append(onDisc ? *onDisc : utf8);
    }

    // ".." takes back the name before it, as Windows does with the text of a path; above the
    // root it stays in the path and climbs beside and above the disc folder.
    void Up() {
        if (!steps_.empty() && !steps_.back().up) {
            Step& last = steps_.back();
            path_.resize(last.length);
            folder_ = last.folder.lock();
            missing_ = last.missing;
            steps_.pop_back();
            return;
        }
        steps_.push_back(Step{path_.size(), folder_, missing_, true});
        Append("..");
    }

    std::string Finish(bool trailingSeparator) {
        if (trailingSeparator && !path_.empty() && path_.back() != '/')
            path_ += '/';
        return std::move(path_);
    }

  private:
    void Append(std::string_view name) {
        if (!path_.empty() && path_.back() != '/')
            path_ += '/';
        path_ += name;
        folder_.reset();
    }

    DiscFolders& folders_;
    std::string path_;
    std::shared_ptr<const FolderListing> folder_;
    bool missing_ = false;
    std::vector<Step> steps_;
};

} // namespace

bool CanNameAFile(std::string_view windowsPath) {
    return windowsPath.find('\0') == std::string_view::npos;
}

std::filesystem::path ResolveDiscPath(DiscFolders& folders, const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    Walk walk(folders, root);
    bool trailingSeparator = false;
    size_t i = 0;
    while (i < windowsPath.size()) {
        size_t end = i;
        while (end < windowsPath.size() && !IsSeparator(windowsPath[end]))
            ++end;
        const std::string_view name = windowsPath.substr(i, end - i);
        trailingSeparator = end < windowsPath.size();
        i = end + 1;
        if (name.empty() || name == ".")
            continue;
        if (name == "..")
            walk.Up();
        else
            walk.Name(name);
    }
    return walk.Finish(trailingSeparator);
}

std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    return ResolveDiscPath(DiscFolders::Shared(), root, windowsPath);
}

std::optional<std::filesystem::path> FindDiscFile(const std::filesystem::path& root,
                                                  std::string_view windowsPath) {
    if (!CanNameAFile(windowsPath))
        return std::nullopt;
    std::filesystem::path file = ResolveDiscPath(root, windowsPath);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return std::nullopt;
    return file;
}

bool DiscFileExists(const std::filesystem::path& root, std::string_view windowsPath) {
    return FindDiscFile(root, windowsPath).has_value();
}

} // namespace disc
