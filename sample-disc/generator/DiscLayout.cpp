#include "DiscLayout.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace disc::sample {

namespace {

constexpr std::string_view kJava = ".\\Data\\Java\\Data\\";
constexpr std::string_view kData = ".\\Data\\";
constexpr std::string_view kClassical = ".\\Data\\MIDI\\classical midis\\";
constexpr std::string_view kFolk = ".\\Data\\MIDI\\Folk MIDI\\";
constexpr std::string_view kSoft = ".\\Data\\Soft\\";
constexpr std::string_view kManual = ".\\Data\\Manual\\";

constexpr std::string_view kPic1 = "\\pic1.jpg";
constexpr std::string_view kResize = "\\Resize of foto.jpg";
constexpr std::string_view kFoto = "\\foto.jpg";

constexpr std::array<SectionFolders, 19> kFolders{{
    {'1', kJava, kPic1, kJava, Shelf::Java},      {'2', kJava, kPic1, kJava, Shelf::Java},
    {'3', kData, kResize, kData, Shelf::Article}, {'4', kClassical, kFoto, kData, Shelf::Midi},
    {'5', kFolk, kFoto, kData, Shelf::Midi},      {'6', kSoft, kResize, kSoft, Shelf::Soft},
    {'7', kData, kResize, kData, Shelf::Article}, {'8', kSoft, kResize, kSoft, Shelf::Soft},
    {'9', kData, kResize, kData, Shelf::Article}, {'A', kSoft, kResize, kSoft, Shelf::Soft},
    {'B', kData, kResize, kData, Shelf::Article}, {'C', kManual, kResize, kData, Shelf::Manual},
    {'D', kData, kResize, kData, Shelf::Article}, {'E', kSoft, kResize, kSoft, Shelf::Soft},
    {'F', kData, kResize, kData, Shelf::Article}, {'G', kSoft, kResize, kSoft, Shelf::Soft},
    {'H', kSoft, kResize, kSoft, Shelf::Soft},    {'I', kData, kResize, kData, Shelf::Article},
    {'K', kSoft, kResize, kSoft, Shelf::Soft},
}};

} // namespace

const SectionFolders& FoldersFor(char code) {
    for (const auto& row : kFolders) {
        if (row.code == code)
            return row;
    }
    throw std::invalid_argument(std::string("unknown section code ") + code);
}

std::string_view LastName(std::string_view windowsPath) {
    const size_t slash = windowsPath.find_last_of('\\');
    return slash == std::string_view::npos ? windowsPath : windowsPath.substr(slash + 1);
}

bool NamesFile(std::string_view windowsFragment) {
    return LastName(windowsFragment).find('.') != std::string_view::npos;
}

std::filesystem::path DiskPath(const std::filesystem::path& root, std::string_view windowsPath) {
    std::filesystem::path path = root;
    size_t start = 0;
    while (start <= windowsPath.size()) {
        const size_t end = std::min(windowsPath.find('\\', start), windowsPath.size());
        const std::string_view name = windowsPath.substr(start, end - start);
        if (!name.empty() && name != ".")
            path /= std::string(name);
        start = end + 1;
    }
    return path;
}

} // namespace disc::sample
