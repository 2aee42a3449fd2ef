#include "checker/DiscCheck.h"

#include "checker/CatalogueRead.h"
#include "checker/DiscTree.h"
#include "checker/ItemCheck.h"
#include "checker/MenuCheck.h"
#include "checker/RecordCheck.h"
#include "checker/TreeCheck.h"
#include "errors/FileError.h"
#include "files/DiscFolders.h"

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

    // Listings shared by every check: the browser's, for resolving paths as it does, and the
    // tree's, for what is there.
    DiscFolders folders;
    DiscTree tree(root.native());
    Findings findings;
    ContentUse use;
    {
        CatalogueText text = ReadCatalogueText(root, findings);
        const CheckedCatalogue checked = CheckRecordLines(text, findings);
        text.recordLines = {}; // the items hold their own texts now

        // Nothing is said about menus that could not be read.
        if (text.menuRead) {
            SectionSizes sizes{};
            for (int s = 1; s <= kSectionCount; ++s)
                sizes[size_t(s - 1)] = checked.catalogue.ItemCount(s);
            CheckMenu(text.menuLines, sizes, findings);
        }
        use = CheckItems(tree, folders, text, checked, findings);
    }

    // The tree is walked while the pictures decode; its findings follow the pictures'.
    Findings treeFindings;
    DecodeBudget budget(options.pictureMemory);
    CheckPictures(use.pictures, options.threads, budget, options.progress, findings, [&] {
        CheckNames(tree, treeFindings);
        CheckUnusedFolders(tree, folders, use, treeFindings);
    });
    findings.Append(treeFindings);
    findings.SortBySeverityAndKind();
    return findings;
}

} // namespace disc::check
