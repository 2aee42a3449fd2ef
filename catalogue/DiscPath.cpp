#include "DiscPath.h"

#include "Cp1251.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/ustring.h>
#include <vector>

namespace disc {

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

std::u16string Utf8ToUtf16(const std::string& utf8) {
    std::u16string out(utf8.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, utf8.data(), static_cast<int32_t>(utf8.size()), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<size_t>(length));
    return out;
}

bool EqualIgnoringCase(const std::u16string& a, const std::u16string& b) {
    UErrorCode status = U_ZERO_ERROR;
    const int r =
        u_strCaseCompare(reinterpret_cast<const UChar*>(a.data()), static_cast<int32_t>(a.size()),
                         reinterpret_cast<const UChar*>(b.data()), static_cast<int32_t>(b.size()),
                         U_FOLD_CASE_DEFAULT, &status);
    return U_SUCCESS(status) && r == 0;
}

// The entry of `folder` whose name equals `name` without regard to case; the first in byte
// order when several do, so the choice does not depend on the directory's order.
std::filesystem::path FindIgnoringCase(const std::filesystem::path& folder,
                                       const std::string& name) {
    const std::u16string wanted = Utf8ToUtf16(name);
    std::vector<std::string> matches;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualIgnoringCase(Utf8ToUtf16(entry), wanted))
            matches.push_back(std::move(entry));
    }
    if (matches.empty())
        return name;
    return *std::min_element(matches.begin(), matches.end());
}

} // namespace

std::filesystem::path ResolveDiscPath(const std::filesystem::path& root,
                                      std::string_view windowsPath) {
    std::filesystem::path result = root;
    bool trailingSeparator = false;
    size_t i = 0;
    while (i < windowsPath.size()) {
        size_t end = i;
        while (end < windowsPath.size() && !IsSeparator(windowsPath[end]))
            ++end;
        const std::string_view raw = windowsPath.substr(i, end - i);
        trailingSeparator = end < windowsPath.size();
        i = end + 1;
        if (raw.empty() || raw == ".")
            continue;
        const std::string name = Cp1251ToUtf8(raw);
        std::error_code ec;
        const std::filesystem::path exact = result / name;
        if (raw == ".." || std::filesystem::exists(std::filesystem::symlink_status(exact, ec)))
            result = exact;
        else
            result /= FindIgnoringCase(result, name);
    }
    if (trailingSeparator)
        result /= "";
    return result;
}

std::optional<std::filesystem::path> FindDiscFile(const std::filesystem::path& root,
                                                  std::string_view windowsPath) {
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
