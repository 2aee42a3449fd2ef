#include "checker/TreeCheck.h"

#include "catalogue/DiscPath.h"
#include "catalogue/SectionTable.h"
#include "checker/PathCheck.h"

#include <algorithm>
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

std::u16string ToUtf16(const std::string& utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), &length,
                         utf8.data(), int32_t(utf8.size()), 0xFFFD, nullptr, &status);
    out.resize(U_SUCCESS(status) ? size_t(length) : 0);
    return out;
}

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

// The entries of a folder in name order, links not followed.
std::vector<fs::directory_entry> Entries(const fs::path& folder) {
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(*it);
    std::sort(entries.begin(), entries.end(),
              [](const auto& a, const auto& b) { return a.path().native() < b.path().native(); });
    return entries;
}

bool IsFolder(const fs::directory_entry& entry) {
    std::error_code ec;
    return entry.is_directory(ec) && !entry.is_symlink(ec);
}

// `reported` is the folder's reported path ("" for the disc folder itself).
void CheckFolderNames(const fs::path& folder, const std::string& reported, Findings& findings) {
    const auto entries = Entries(folder);
    std::vector<std::string> names; // as reported: UTF-8
    std::map<std::u16string, std::vector<size_t>> byFoldedName;
    for (const auto& entry : entries) {
        names.push_back(AsUtf8(entry.path().filename().string()));
        const std::string& name = names.back();
        const std::string path = reported.empty() ? name : reported + "/" + name;
        const std::u16string wide = ToUtf16(name);
        if (wide.size() > size_t(kJolietNameLength)) {
            findings.push_back({Kind::NameTooLong,
                                {path, 0},
                                std::to_string(wide.size()) + " characters; Joliet holds " +
                                    std::to_string(kJolietNameLength) +
                                    ", so the disc image cuts or renames it"});
        }
        if (const std::string bad = ForbiddenCharacters(name); !bad.empty())
            findings.push_back({Kind::NameHasForbiddenCharacter, {path, 0}, bad});
        byFoldedName[FoldCase(wide)].push_back(names.size() - 1);
    }
    const auto pathOf = [&](size_t i) {
        return reported.empty() ? names[i] : reported + "/" + names[i];
    };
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
    for (size_t i = 0; i < entries.size(); ++i) {
        if (IsFolder(entries[i]))
            CheckFolderNames(entries[i].path(), pathOf(i), findings);
    }
}

bool IsCovered(const fs::path& folder, const FolderSet& opened) {
    for (fs::path p = folder; p.has_relative_path(); p = p.parent_path()) {
        if (opened.contains(p.native()))
            return true;
    }
    return false;
}

void FindUnused(const fs::path& folder, const FolderSet& opened, const ContentUse& use,
                std::vector<fs::path>& unused) {
    for (const auto& entry : Entries(folder)) {
        if (!IsFolder(entry))
            continue;
        const fs::path& path = entry.path();
        if (use.openedFolders.contains(path.native()) || opened.contains(path.native()))
            continue;
        if (use.reached.contains(path.native()))
            FindUnused(path, opened, use, unused);
        else
            unused.push_back(path);
    }
}

fs::path NormalFolder(const fs::path& folder) {
    fs::path normal = folder.lexically_normal();
    return normal.filename().empty() && normal.has_relative_path() ? normal.parent_path() : normal;
}

} // namespace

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
        shown += static_cast<unsigned char>(c) < 0x20 ? "control character" : std::string(1, c);
    }
    return "holds " + shown + ", which Windows does not allow in a file name";
}

void CheckNames(const fs::path& root, Findings& findings) {
    CheckFolderNames(root, "", findings);
}

void CheckUnusedFolders(const fs::path& root, const ContentUse& use, Findings& findings) {
    // The folders the menus open, besides those the items open.
    FolderSet opened;
    for (const auto folder : {kPicturesFolder, kVideoFolder})
        opened.insert(NormalFolder(ResolveDiscPath(root, folder)).native());

    const fs::path data = NormalFolder(ResolveDiscPath(root, ".\\Data"));
    std::error_code ec;
    if (!fs::is_directory(data, ec))
        return;
    std::vector<fs::path> unused;
    FolderSet allOpened = opened;
    allOpened.insert(use.openedFolders.begin(), use.openedFolders.end());
    if (!IsCovered(data, allOpened))
        FindUnused(data, opened, use, unused);
    if (unused.empty())
        return;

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
