#include "checker/ItemCheck.h"

#include "catalogue/SectionTable.h"
#include "checker/DiscTree.h"
#include "checker/MenuCheck.h"
#include "checker/PathCheck.h"
#include "files/DiscPath.h"

#include <optional>

namespace disc::check {

namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view windowsPath) {
    return "\"" + ReportedWindowsPath(windowsPath) + "\"";
}

// A resolved path's text without the trailing separator a folder's path may keep.
std::string_view Plain(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return path;
}

std::string_view FolderOf(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
}

class ItemChecker {
  public:
    ItemChecker(DiscTree& tree, DiscFolders& folders, const CatalogueText& text, Findings& findings)
        : tree_(tree), folders_(folders), text_(text), findings_(findings), root_(tree.root()) {
        std::error_code ec;
        canonicalRoot_ = fs::weakly_canonical(root_, ec);
        if (ec)
            canonicalRoot_ = root_;
    }

    void Check(int section, const CatalogueItem& item, std::size_t line) {
        line_ = line;
        const std::string launch = BuildLaunchPath(section, item.PathFragment);
        if (!CanNameAFile(launch)) {
            Report(Kind::PathHoldsNul, [&] {
                return "the path holds a NUL byte after " +
                       Quoted(launch.substr(0, launch.find('\0'))) +
                       ", which no file name can hold: opening the item fails and no picture "
                       "shows";
            });
            return;
        }
        const std::string preview = BuildPreviewPath(section, item.PathFragment);
        const std::string enlarged = BuildEnlargedPath(section, item.PathFragment);
        for (const auto* path : {&launch, &preview, &enlarged}) {
            if (ClimbsAboveStart(*path)) {
                Report(Kind::PathLeavesDisc,
                       [&] { return Quoted(*path) + " climbs above the disc folder with \"..\""; });
                return;
            }
        }

        launch_ = launch;
        target_ = ResolveDiscPath(folders_, root_, launch);
        const DiscTree::Type type = tree_.TargetTypeOf(Plain(target_.native()));
        const bool launchExists = type != DiscTree::Type::Missing;
        const bool isFolder = type == DiscTree::Type::Folder;
        if (!launchExists) {
            Report(Kind::LaunchTargetMissing,
                   [&] { return "opening the item fails: nothing at " + Quoted(launch); });
        } else if (!Use(launch, target_, isFolder)) {
            return;
        } else if (isFolder) {
            use_.openedFolders.emplace(Plain(target_.native()));
        }

        if (!SectionShowsPictures(section))
            return; // shown only in the wide layout, which has no preview
        if (launchExists && !isFolder) {
            if (fileItems_++ == 0)
                firstFileItem_ = line;
            return;
        }
        // The enlarged picture is asked for by a click on the preview, so without a preview
        // its absence changes nothing.
        const bool previewShown =
            CheckPicture(preview, launchExists, launchExists, Kind::PreviewMissing, [&] {
                return "no preview: the browser shows its no-picture text instead of " +
                       Quoted(preview);
            });
        CheckPicture(enlarged, launchExists, previewShown, Kind::EnlargedMissing, [&] {
            return "no enlarged picture " + Quoted(enlarged) +
                   ": clicking the preview does nothing";
        });
    }

    ContentUse Finish() {
        if (fileItems_ > 0) {
            findings_.push_back(
                {Kind::FileItemsHaveNoPreview, text_.Where(firstFileItem_),
                 std::to_string(fileItems_) +
                     " items open a file, not a folder; such an item has no preview or "
                     "enlarged picture by design (the first is this line)"});
        }
        return std::move(use_);
    }

  private:
    // Whether an existing path stays inside the disc folder once links are followed: known
    // from the listings unless a link lies on the way. Folders found inside are remembered,
    // so the links are followed once a folder.
    bool Inside(std::string_view path) {
        if (tree_.ReachedWithoutLinks(path))
            return true;
        const std::string folder(FolderOf(path));
        if (insideFolders_.contains(folder) && tree_.TypeOf(path) != DiscTree::Type::Link)
            return true;
        if (LiesOutside(canonicalRoot_, fs::path(std::string(path))))
            return false;
        insideFolders_.insert(folder);
        return true;
    }

    // A picture's path resolved as the browser resolves it. Resolution goes name by name, so a
    // picture in the launch target's folder is found from the already resolved target, without
    // walking its folders again.
    fs::path ResolvePicture(const std::string& windowsPath) const {
        if (windowsPath.starts_with(launch_))
            return ResolveDiscPath(folders_, target_,
                                   std::string_view(windowsPath).substr(launch_.size()));
        return ResolveDiscPath(folders_, root_, windowsPath);
    }

    // `message()` makes the message, only for a finding that is listed: a catalogue of
    // millions of lines may give a finding for each.
    template <typename Message> void Report(Kind kind, const Message& message) {
        if (findings_.Lists(kind))
            findings_.push_back({kind, text_.Where(line_), message()});
        else
            findings_.CountUnlisted(kind);
    }

    // Notes an existing path an item names; false when it leads off the disc.
    bool Use(const std::string& windowsPath, const fs::path& resolved, bool isFolder) {
        const std::string_view path = Plain(resolved.native());
        if (!Inside(path)) {
            Report(Kind::PathLeavesDisc, [&] {
                return Quoted(windowsPath) + " leads outside the disc folder through a link";
            });
            return false;
        }
        for (std::string_view p = isFolder ? path : FolderOf(path);
             p.size() > root_.native().size(); p = FolderOf(p)) {
            if (!use_.reached.emplace(p).second)
                break; // its folders are in already
        }
        if (const auto difference = CaseOnlyDifference(root_, windowsPath, resolved)) {
            if (caseReported_.insert(difference->onDisc.lexically_normal().native()).second) {
                Report(Kind::FoundIgnoringCase, [&] {
                    return "\"" + difference->catalogueSpelling + "\" in " + Quoted(windowsPath) +
                           " is \"" + difference->discSpelling + "\" on the disc (" +
                           ReportedPath(root_, difference->onDisc) +
                           "): found here, but not by case-sensitive tools and copies";
                });
            }
        }
        return true;
    }

    // Queues an existing picture for decoding; reports a missing one when `reportMissing`.
    // True when the picture is there. A picture inside a launch target that is not there
    // cannot be there either, and is not looked for.
    template <typename Message>
    bool CheckPicture(const std::string& windowsPath, bool launchExists, bool reportMissing,
                      Kind missingKind, const Message& missingText) {
        if (launchExists || !windowsPath.starts_with(launch_)) {
            const fs::path file = ResolvePicture(windowsPath);
            if (tree_.TargetTypeOf(file.native()) == DiscTree::Type::File) {
                if (Use(windowsPath, file, false) && pictureSeen_.insert(file.native()).second)
                    use_.pictures.push_back({file, windowsPath, text_.Where(line_)});
                return true;
            }
        }
        if (reportMissing)
            Report(missingKind, missingText);
        return false;
    }

    DiscTree& tree_;
    DiscFolders& folders_;
    const CatalogueText& text_;
    Findings& findings_;
    const fs::path root_;
    fs::path canonicalRoot_;
    std::unordered_set<std::string> insideFolders_;
    std::size_t line_ = 0; // the current item's record line
    std::string launch_;   // the current item's launch path and where it resolved to
    fs::path target_;
    ContentUse use_;
    std::unordered_set<std::string> caseReported_;
    std::unordered_set<std::string> pictureSeen_;
    int fileItems_ = 0;
    std::size_t firstFileItem_ = 0;
};

} // namespace

ContentUse CheckItems(DiscTree& tree, DiscFolders& folders, const CatalogueText& text,
                      const CheckedCatalogue& checked, Findings& findings) {
    ItemChecker checker(tree, folders, text, findings);
    std::size_t i = 0;
    for (int section = 1; section <= kSectionCount; ++section) {
        for (int k = 1; k <= checked.catalogue.ItemCount(section); ++k)
            checker.Check(section, checked.catalogue.Item(section, k), checked.itemLines[i++]);
    }
    return checker.Finish();
}

} // namespace disc::check
