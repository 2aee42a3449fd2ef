#include "picture/PictureType.h"

#include "errors/SystemErrorText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace disc {

namespace {

constexpr std::array<std::string_view, 4> kJpegExtensions{"jpg", "jpeg", "jpe", "jfif"};

// ASCII-only on purpose: the known extensions are ASCII, and a name in another script must
// not match one by a locale's case rules.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::string PictureExtension(const std::filesystem::path& file) {
    const std::string name = PathText(file.filename());
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

PictureType CheckPictureExtension(const std::filesystem::path& file) {
    const std::string extension = PictureExtension(file);
    for (const auto known : kJpegExtensions) {
        if (EqualIgnoringAsciiCase(extension, known))
            return PictureType::Jpeg;
    }
    throw UnknownPictureExtension(extension);
}

} // namespace disc
