/*
 * Compares catalogue paths, written Windows-style, with what the disc holds, and turns both into
 * the UTF-8 text that reports use. ClimbsAboveStart and CaseOnlyDifference both split catalogue
 * paths into names with ForEachWindowsName. Catalogue text is always read as Windows-1251. Disc
 * names are read as Windows-1251 only when they are not valid UTF-8.
 */
#include "checker/PathCheck.h"

#include "text/Cp1251.h"

#include <unicode/utf8.h>
#include <vector>

namespace disc::check {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

// Calls `use(name)` for each name of a Windows-style path as the resolver walks them: empty
// and "." names skipped; stops early when `use` returns false.
template <typename Use> void ForEachWindowsName(std::string_view path, const Use& use) {
    size_t i = 0;
    // The bound is <= so that the name after the last separator is visited too: "a\b" (size 3)
    // gives "a" at i=0 and "b" at i=2, and then i=4 ends the loop. A trailing separator only adds
    // an empty name, which is skipped.
    while (i <= path.size()) {
        size_t end = i;
        while (end < path.size() && !IsSeparator(path[end]))
            ++end;
        const std::string_view name = path.substr(i, end - i);
        if (!name.empty() && name != "." && !use(name))
            return;
        i = end + 1;
    }
}

std::vector<std::string_view> WindowsNames(std::string_view path) {
    std::vector<std::string_view> names;
    ForEachWindowsName(path, [&](std::string_view name) {
        names.push_back(name);
        return true;
    });
    return names;
}

bool IsValidUtf8(std::string_view text) {
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    while (i < length) {
        UChar32 c;
        // U8_NEXT moves i past one code point and sets c negative for an ill-formed or cut-off
        // sequence; an empty text counts as valid.
        U8_NEXT(text.data(), i, length, c);
        if (c < 0)
            return false;
    }
    return true;
}

} // namespace

std::string AsUtf8(const std::string& name) {
    return IsValidUtf8(name) ? name : Cp1251ToUtf8(name);
}

bool ClimbsAboveStart(std::string_view windowsPath) {
    // Without ".." anywhere the depth can never drop below zero, so the walk is skipped.
    if (windowsPath.find("..") == std::string_view::npos)
        return false;
    int depth = 0;
    ForEachWindowsName(windowsPath, [&](std::string_view name) {
        // Every other name, "..." included, goes one level deeper: "a\..\..\b" goes 1, 0, -1 and
        // stops there, while "a\..\b" ends at 1.
        depth += name == ".." ? -1 : 1;
        return depth >= 0;
    });
    return depth < 0;
}

bool LiesOutside(const std::filesystem::path& canonicalRoot,
                 const std::filesystem::path& resolved) {
    std::error_code ec;
    const auto target = std::filesystem::weakly_canonical(resolved, ec);
    // A path that cannot be resolved is not reported as outside.
    if (ec)
        return false;
    const auto rel = target.lexically_relative(canonicalRoot);
    // An empty result means there is no relative route from the root; a leading ".." means the
    // path leaves it. The root itself gives "." and counts as inside.
    return rel.empty() || *rel.begin() == "..";
}

std::optional<CaseDifference> CaseOnlyDifference(const std::filesystem::path& root,
                                                 std::string_view windowsPath,
                                                 const std::filesystem::path& resolved) {
    const auto names = WindowsNames(windowsPath);
    std::vector<std::string> onDisc;
    for (const auto& element : resolved.lexically_relative(root)) {
        const std::string name = element.string();
        if (!name.empty() && name != ".")
            onDisc.push_back(name);
    }
    // Names are compared place by place, so both sides must have the same count; otherwise nothing
    // is reported.
    if (onDisc.size() != names.size())
        return std::nullopt;
    std::filesystem::path walked = root;
    for (size_t i = 0; i < names.size(); ++i) {
        walked /= onDisc[i];
        const std::string wanted = Cp1251ToUtf8(names[i]);
        // A name matches when the disc holds it either as the catalogue's Windows-1251 text in
        // UTF-8 or as the same raw bytes. At a ".." the disc name is passed over, whatever it is.
        if (onDisc[i] == wanted || onDisc[i] == names[i] || names[i] == "..")
            continue;
        return CaseDifference{walked, wanted, AsUtf8(onDisc[i])};
    }
    return std::nullopt;
}

std::string ReportedPath(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::string out;
    for (const auto& element : path.lexically_relative(root)) {
        const std::string name = element.string();
        // Skips empty elements, such as the one a trailing separator leaves.
        if (name.empty())
            continue;
        if (!out.empty())
            out += '/';
        out += AsUtf8(name);
    }
    return out;
}

std::string ReportedWindowsPath(std::string_view windowsPath) {
    return Cp1251ToUtf8(windowsPath);
}

} // namespace disc::check
