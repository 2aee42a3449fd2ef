#include "checker/DiscCheck.h"

#include "catalogue/IoError.h"
#include "checker/CatalogueRead.h"
#include "checker/ItemCheck.h"
#include "checker/MenuCheck.h"
#include "checker/RecordCheck.h"
#include "checker/TreeCheck.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>

namespace disc::check {

namespace fs = std::filesystem;

std::optional<std::string> DiscFolderProblem(const fs::path& discFolder) {
    std::error_code ec;
    const auto status = fs::status(discFolder, ec);
    if (!fs::exists(status))
        return "no such folder: " + discFolder.string();
    if (!fs::is_directory(status))
        return "not a folder: " + discFolder.string();
    // Listing is what the checks need; a folder that cannot be listed cannot be checked.
    if (DIR* dir = ::opendir(discFolder.c_str())) {
        ::closedir(dir);
        return std::nullopt;
    }
    return "cannot read the folder " + discFolder.string() + ": " + SystemErrorText(errno);
}

Findings CheckDisc(const fs::path& discFolder, const CheckOptions& options) {
    // One spelling of the root for every path built below it, so paths compare as they are.
    std::error_code ec;
    fs::path root = fs::absolute(discFolder, ec).lexically_normal();
    if (ec)
        root = discFolder;
    if (root.filename().empty() && root.has_relative_path())
        root = root.parent_path();

    Findings findings;
    const CatalogueText text = ReadCatalogueText(root, findings);
    const std::vector<CheckedItem> items = CheckRecordLines(text.recordLines, findings);

    SectionSizes sizes{};
    for (const auto& item : items)
        ++sizes[size_t(item.section - 1)];
    CheckMenu(text.menuLines, sizes, findings);

    const ContentUse use = CheckItems(root, items, findings);
    // The tree is walked while the pictures decode; its findings follow the pictures'.
    Findings treeFindings;
    CheckPictures(use.pictures, options.threads, options.progress, findings, [&] {
        CheckNames(root, treeFindings);
        CheckUnusedFolders(root, use, treeFindings);
    });
    findings.insert(findings.end(), treeFindings.begin(), treeFindings.end());

    // Errors first; findings of one kind together, in the order the checks found them.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::pair(a.severity(), a.kind) < std::pair(b.severity(), b.kind);
    });
    return findings;
}

} // namespace disc::check
