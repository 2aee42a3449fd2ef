/*
 * Walks the disc folder through DiscTree listings and reports two things: names a disc image would
 * mangle, and folders under Data/ that nothing uses. CheckNames recurses from the root. It counts
 * each name's UTF-16 units against the Joliet limit and groups names by their case-folded form to
 * find collisions. A folder that cannot be listed is reported and skipped. CheckUnusedFolders
 * resolves Data/ and the menus' picture and video folders. FindUnused then descends only through
 * folders that items reached, collecting the folders nothing opens.
 */
#include "checker/TreeCheck.h"

#include "catalogue/SectionTable.h"
#include "checker/DiscTree.h"
#include "checker/PathCheck.h"
#include "errors/FileError.h"
#include "files/DiscPath.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <map>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <unordered_set>
#include <vector>

namespace disc::check {

namespace {

namespace fs = std::filesystem;

// How many folders the unused-folder note names before it only counts.
constexpr size_t kUnusedFoldersNamed = 5;

// The buffer of utf8.size()+1 units is always enough, because each UTF-8 byte yields at most one
// UTF-16 unit. Invalid sequences become U+FFFD, and a failed conversion gives an empty string.
std::u16string ToUtf16(const std::string& utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &length,
                         utf8.data(), int32_t(utf8.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

// Full case folding can lengthen text (ß folds to "ss"), so the buffer allows three units per
// input unit. On failure the result is empty.
std::u16string FoldCase(const std::u16string& text) {
    std::u16string out(text.size() * 3 + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_strFoldCase(reinterpret_cast<UChar*>(out.data()), int32_t(out.size()),
                                         reinterpret_cast<const UChar*>(text.data()),
                                         int32_t(text.size()), U_FOLD_CASE_DEFAULT, &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

using FolderSet = std::unordered_set<std::string>;
using Type = DiscTree::Type;

// Builds a path on this system, whereas reported paths are built relative to the disc folder
// without it.
std::string Below(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// Reports a folder that cannot be listed; true when it can.
bool Listed(const DiscTree::Listing& listing, const std::string& folder,
            const std::string& reported, Findings& findings) {
    // An error of 0 means the folder was listed.
    if (listing.error == 0)
        return true;
    // The length message is chosen either from the error code or from the path's own length, since
    // a path of PATH_MAX bytes or more may fail with a different code.
    const std::string why = listing.error == ENAMETOOLONG || folder.size() >= PATH_MAX
                                ? "its path is longer than the system allows (" +
                                      std::to_string(PATH_MAX) +
                                      " bytes), so neither this check nor the browser can open it"
                                : "cannot be listed (" + SystemErrorText(listing.error) + ")";
    // The disc folder itself has an empty reported path, so it is shown as ".".
    findings.push_back({Kind::FolderNotListed,
                        {reported.empty() ? "." : reported, 0},
                        why + ": nothing in it was checked"});
    return false;
}

// `reported` is the folder's reported path ("" for the disc folder itself).
void CheckFolderNames(DiscTree& tree, const std::string& folder, const std::string& reported,
                      Findings& findings) {
    const DiscTree::Listing& listing = tree.ListingOf(folder);
    if (!Listed(listing, folder, reported, findings))
        return;
    // The names are kept so that the indexes stored in byFoldedName, and the entry index i used
    // below, can find them again.
    std::vector<std::string> names; // as reported: UTF-8
    std::map<std::u16string, std::vector<size_t>> byFoldedName;
    for (const auto& entry : listing.entries) {
        names.push_back(AsUtf8(entry.name));
        const std::string& name = names.back();
        const std::string path = reported.empty() ? name : reported + "/" + name;
        const std::u16string wide = ToUtf16(name);
        // The limit is counted in UTF-16 units, not bytes. A 40-letter Cyrillic name takes 80
        // UTF-8 bytes but only 40 units, so it passes.
        if (wide.size() > size_t(kJolietNameLength)) {
            findings.push_back({Kind::NameTooLong,
                                {path, 0},
                                std::to_string(wide.size()) + " characters; Joliet holds " +
                                    std::to_string(kJolietNameLength) +
                                    ", so the disc image cuts or renames it"});
        }
        if (const std::string bad = ForbiddenCharacters(name); !bad.empty())
            findings.push_back({Kind::NameHasForbiddenCharacter, {path, 0}, bad});
        // names.size()-1 is this entry's index. Names that fold to the same text share one key.
        byFoldedName[FoldCase(wide)].push_back(names.size() - 1);
    }
    const auto pathOf = [&](size_t i) {
        return reported.empty() ? names[i] : reported + "/" + names[i];
    };
    // Each group of two or more names gives one finding, placed at the first name, which lists the
    // others. "Foto.jpg", "FOTO.JPG" and "foto.jpg" give a finding at Foto.jpg that names the
    // other two.
    for (const auto& [folded, same] : byFoldedName) {
        if (same.size() < 2)
            continue;
        std::string others;
        for (size_t i = 1; i < same.size(); ++i)
            others += (i > 1 ? ", " : "") + pathOf(same[i]);
        findings.push_back(
            {Kind::NamesDifferOnlyInCase,
             {pathOf(same[0]), 0},
             "differs only in letter case from " + others + "; Windows keeps one of them"});
    }
    // Subfolders are checked after this folder's own findings, so a parent's findings come before
    // its children's. Index i matches names[i] because both follow the listing's order.
    for (size_t i = 0; i < listing.entries.size(); ++i) {
        if (listing.entries[i].type == Type::Folder) // links are not followed
            CheckFolderNames(tree, Below(folder, listing.entries[i].name), pathOf(i), findings);
    }
}

// Whether `folder` or a folder above it is among `opened`.
bool IsCovered(std::string_view folder, const FolderSet& opened) {
    // Strips one name per step: "/d/Data/A" becomes "/d/Data", then "/d", then "". The break stops
    // a path with no '/', where substr(0, npos) would return the same text forever.
    for (std::string_view p = folder; !p.empty(); p = p.substr(0, p.rfind('/'))) {
        if (opened.contains(std::string(p)))
            return true;
        if (p.rfind('/') == std::string_view::npos)
            break;
    }
    return false;
}

// Looks only at subfolders; files are ignored. A subfolder that is opened is skipped with
// everything below it. One that was reached is searched deeper. One that is neither is recorded
// and not entered, so each branch reports only its topmost unused folder.
void FindUnused(DiscTree& tree, const std::string& folder, const FolderSet& opened,
                const ContentUse& use, std::vector<std::string>& unused) {
    const DiscTree::Listing& listing = tree.ListingOf(folder);
    for (const auto& entry : listing.entries) {
        if (entry.type != Type::Folder)
            continue;
        const std::string path = Below(folder, entry.name);
        if (use.openedFolders.contains(path) || opened.contains(path))
            continue;
        if (use.reached.contains(path))
            FindUnused(tree, path, opened, use, unused);
        else
            unused.push_back(path);
    }
}

// lexically_normal keeps a trailing separator, so "a/b/" stays "a/b/". Taking the parent turns it
// into "a/b" so set look-ups match paths built by Below. The has_relative_path test leaves "/" as
// it is.
std::string NormalFolder(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    return (normal.filename().empty() && normal.has_relative_path() ? normal.parent_path() : normal)
        .native();
}

} // namespace

// Flags bytes below 0x20 and the nine characters in kForbidden, each distinct byte once, in the
// order it first appears. UTF-8 bytes of 0x80 and above never match. "a?b?:" gives "holds ? :,
// which Windows does not allow in a file name".
std::string ForbiddenCharacters(std::string_view name) {
    static constexpr std::string_view kForbidden = "\\/:*?\"<>|";
    std::string found;
    for (const char c : name) {
        const bool control = static_cast<unsigned char>(c) < 0x20;
        if ((control || kForbidden.find(c) != std::string_view::npos) &&
            found.find(c) == std::string::npos)
            found.push_back(c);
    }
    if (found.empty())
        return "";
    std::string shown;
    for (const char c : found) {
        if (!shown.empty())
            shown += ' ';
        // Each distinct control byte is shown as the words "control character" rather than as
        // itself.
        shown += static_cast<unsigned char>(c) < 0x20 ? "control character" : std::string(1, c);
    }
    return "holds " + shown + ", which Windows does not allow in a file name";
}

void CheckNames(DiscTree& tree, Findings& findings) {
    CheckFolderNames(tree, tree.root(), "", findings);
}

void CheckUnusedFolders(DiscTree& tree, DiscFolders& folders, const ContentUse& use,
                        Findings& findings) {
    const fs::path root = tree.root();
    // The folders the menus open, besides those the items open.
    FolderSet opened;
    // The menus' folders are resolved and normalised the same way as Data, so the set look-ups
    // compare like with like.
    for (const auto folder : {kPicturesFolder, kVideoFolder})
        opened.insert(NormalFolder(ResolveDiscPath(folders, root, folder)));

    const std::string data = NormalFolder(ResolveDiscPath(folders, root, ".\\Data"));
    // When Data is absent or not a folder, there is nothing to report.
    if (tree.TypeOf(data) != Type::Folder)
        return;
    std::vector<std::string> unused;
    FolderSet allOpened = opened;
    allOpened.insert(use.openedFolders.begin(), use.openedFolders.end());
    // If Data itself, or a folder above it, is opened, everything below counts as used and no
    // search is made.
    if (!IsCovered(data, allOpened))
        FindUnused(tree, data, opened, use, unused);
    if (unused.empty())
        return;

    // At most kUnusedFoldersNamed names are listed, followed by an ellipsis. With 7 unused folders
    // the note names five, adds ", …" and gives the count 7.
    std::string named;
    for (size_t i = 0; i < unused.size() && i < kUnusedFoldersNamed; ++i)
        named += (i ? ", " : "") + ReportedPath(root, unused[i]);
    if (unused.size() > kUnusedFoldersNamed)
        named += ", …";
    findings.push_back({Kind::UnusedFolders,
                        {ReportedPath(root, unused.front()), 0},
                        std::to_string(unused.size()) +
                            (unused.size() == 1 ? " folder" : " folders") +
                            " under Data/ that no item uses: " + named});
}

} // namespace disc::check
