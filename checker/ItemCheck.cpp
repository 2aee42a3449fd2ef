#include "checker/ItemCheck.h"

#include "catalogue/DiscPath.h"
#include "catalogue/SectionTable.h"
#include "checker/MenuCheck.h"
#include "checker/PathCheck.h"

#include <array>
#include <set>

namespace disc::check {

namespace {

namespace fs = std::filesystem;

std::string Quoted(std::string_view windowsPath) {
    return "\"" + ReportedWindowsPath(windowsPath) + "\"";
}

class ItemChecker {
  public:
    ItemChecker(const fs::path& root, Findings& findings) : root_(root), findings_(findings) {
        std::error_code ec;
        canonicalRoot_ = fs::weakly_canonical(root, ec);
        if (ec)
            canonicalRoot_ = root;
    }

    void Check(const CheckedItem& item) {
        const std::string launch = BuildLaunchPath(item.section, item.pathFragment);
        const std::string preview = BuildPreviewPath(item.section, item.pathFragment);
        const std::string enlarged = BuildEnlargedPath(item.section, item.pathFragment);
        for (const auto* path : {&launch, &preview, &enlarged}) {
            if (ClimbsAboveStart(*path)) {
                Report(Kind::PathLeavesDisc, item,
                       Quoted(*path) + " climbs above the disc folder with \"..\"");
                return;
            }
        }

        const fs::path target = ResolveDiscPath(root_, launch);
        launch_ = launch;
        target_ = target;
        std::error_code ec;
        const fs::file_status status = fs::status(target, ec);
        const bool launchExists = fs::exists(status);
        const bool isFolder = fs::is_directory(status);
        if (!launchExists) {
            Report(Kind::LaunchTargetMissing, item,
                   "opening the item fails: nothing at " + Quoted(launch));
        } else if (!Use(item, launch, target)) {
            return;
        } else if (isFolder) {
            use_.openedFolders.insert(Normal(target).native());
        }

        if (!SectionShowsPictures(item.section))
            return; // shown only in the wide layout, which has no preview
        if (launchExists && !isFolder) {
            if (fileItems_++ == 0)
                firstFileItem_ = item.where;
            return;
        }
        // The enlarged picture is asked for by a click on the preview, so without a preview
        // its absence changes nothing.
        const bool previewShown = CheckPicture(
            item, preview, launchExists, Kind::PreviewMissing,
            "no preview: the browser shows its no-picture text instead of " + Quoted(preview));
        CheckPicture(item, enlarged, previewShown, Kind::EnlargedMissing,
                     "no enlarged picture " + Quoted(enlarged) +
                         ": clicking the preview does nothing");
    }

    ContentUse Finish() {
        if (fileItems_ > 0) {
            findings_.push_back(
                {Kind::FileItemsHaveNoPreview, firstFileItem_,
                 std::to_string(fileItems_) +
                     " items open a file, not a folder; such an item has no preview or "
                     "enlarged picture by design (the first is this line)"});
        }
        return std::move(use_);
    }

  private:
    static fs::path Normal(const fs::path& path) {
        fs::path normal = path.lexically_normal();
        return normal.filename().empty() && normal.has_relative_path() ? normal.parent_path()
                                                                       : normal;
    }

    // Whether an existing path stays inside the disc folder once links are followed. Folders
    // found inside are remembered, so a picture in an item's folder costs one status call.
    bool Inside(const fs::path& resolved) {
        const fs::path normal = Normal(resolved);
        std::error_code ec;
        if (insideFolders_.contains(normal.parent_path().native()) &&
            !fs::is_symlink(fs::symlink_status(normal, ec)))
            return true;
        if (LiesOutside(canonicalRoot_, normal))
            return false;
        if (fs::is_directory(normal, ec))
            insideFolders_.insert(normal.native());
        return true;
    }

    // Resolution goes name by name, so a picture in the launch target's folder is found from
    // the already resolved target, without walking its folders again.
    std::optional<fs::path> FindPicture(const std::string& windowsPath) const {
        if (windowsPath.starts_with(launch_))
            return FindDiscFile(target_, std::string_view(windowsPath).substr(launch_.size()));
        return FindDiscFile(root_, windowsPath);
    }

    void Report(Kind kind, const CheckedItem& item, std::string message) {
        findings_.push_back({kind, item.where, std::move(message)});
    }

    // Notes an existing path an item names; false when it leads off the disc.
    bool Use(const CheckedItem& item, const std::string& windowsPath, const fs::path& resolved) {
        if (!Inside(resolved)) {
            Report(Kind::PathLeavesDisc, item,
                   Quoted(windowsPath) + " leads outside the disc folder through a link");
            return false;
        }
        for (fs::path p = Normal(resolved); p != root_ && p.has_relative_path();
             p = p.parent_path()) {
            if (!use_.reached.insert(p.native()).second)
                break; // its folders are in already
        }
        if (const auto difference = CaseOnlyDifference(root_, windowsPath, resolved)) {
            const std::string key = difference->onDisc.lexically_normal().string();
            if (caseReported_.insert(key).second) {
                Report(Kind::FoundIgnoringCase, item,
                       "\"" + difference->catalogueSpelling + "\" in " + Quoted(windowsPath) +
                           " is \"" + difference->discSpelling + "\" on the disc (" +
                           ReportedPath(root_, difference->onDisc) +
                           "): found here, but not by case-sensitive tools and copies");
            }
        }
        return true;
    }

    // Queues an existing picture for decoding; reports a missing one when `reportMissing`.
    // True when the picture is there.
    bool CheckPicture(const CheckedItem& item, const std::string& windowsPath, bool reportMissing,
                      Kind missingKind, const std::string& missingText) {
        if (const auto file = FindPicture(windowsPath)) {
            if (Use(item, windowsPath, *file) && pictureSeen_.insert(file->string()).second)
                use_.pictures.push_back({*file, windowsPath, item.where});
            return true;
        }
        if (reportMissing)
            Report(missingKind, item, missingText);
        return false;
    }

    const fs::path& root_;
    fs::path canonicalRoot_;
    Findings& findings_;
    std::unordered_set<std::string> insideFolders_;
    std::string launch_; // the current item's launch path and where it resolved to
    fs::path target_;
    ContentUse use_;
    std::set<std::string> caseReported_;
    std::set<std::string> pictureSeen_;
    int fileItems_ = 0;
    Location firstFileItem_;
};

} // namespace

ContentUse CheckItems(const fs::path& root, const std::vector<CheckedItem>& items,
                      Findings& findings) {
    ItemChecker checker(root, findings);
    for (const auto& item : items)
        checker.Check(item);
    return checker.Finish();
}

} // namespace disc::check
