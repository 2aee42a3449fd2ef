/*
 * Holds the fixed table of the catalogue's 19 sections and builds an item's disc paths from it. A
 * record line's one-byte code becomes a section number through a 256-entry byte lookup computed at
 * compile time from the table. That number picks the row whose prefixes and picture file name are
 * joined around the item's path fragment. Section numbers are range-checked before a row is read.
 */
#include "catalogue/SectionTable.h"

#include <array>
#include <cstdint>
#include <stdexcept>

namespace disc {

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

// Rows are in section order, so index section - 1 holds that section, which SectionRow depends on.
constexpr std::array<SectionInfo, kSectionCount> kSections{{
    {1, "1", kJava, kPic1, kJava},    {2, "2", kJava, kPic1, kJava},
    {3, "3", kData, kResize, kData},  {4, "4", kClassical, kFoto, kData},
    {5, "5", kFolk, kFoto, kData},    {6, "6", kSoft, kResize, kSoft},
    {7, "7", kData, kResize, kData},  {8, "8", kSoft, kResize, kSoft},
    {9, "9", kData, kResize, kData},  {10, "A", kSoft, kResize, kSoft},
    {11, "B", kData, kResize, kData}, {12, "C", kManual, kResize, kData},
    {13, "D", kData, kResize, kData}, {14, "E", kSoft, kResize, kSoft},
    {15, "F", kData, kResize, kData}, {16, "G", kSoft, kResize, kSoft},
    {17, "H", kSoft, kResize, kSoft}, {18, "I", kData, kResize, kData},
    {19, "K", kSoft, kResize, kSoft},
}};

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (auto p : parts)
        out += p;
    return out;
}

} // namespace

std::span<const SectionInfo> SectionTable() {
    return kSections;
}

const SectionInfo& SectionRow(int section) {
    if (section < 1 || section > kSectionCount)
        throw std::out_of_range("section number out of range");
    return kSections[static_cast<size_t>(section - 1)];
}

// Every code is one byte, so a field is looked up by its byte: this runs for each record line.
constexpr auto kSectionByCodeByte = [] {
    std::array<std::uint8_t, 256> sections{}; // 0: no section
    for (const auto& row : kSections) {
        // This runs during constant evaluation, so a code longer than one byte fails the build
        // instead of the program.
        if (row.code.size() != 1)
            throw std::logic_error("a section code is one byte");
        sections[static_cast<std::uint8_t>(row.code[0])] = static_cast<std::uint8_t>(row.section);
    }
    return sections;
}();

std::optional<int> SectionForCode(std::string_view field) {
    if (field.size() != 1)
        return std::nullopt;
    // Entry 0 means no section, and no real section is 0: field "A" gives 10, a byte no row uses
    // gives nothing.
    if (const int section = kSectionByCodeByte[static_cast<std::uint8_t>(field[0])])
        return section;
    return std::nullopt;
}

std::string BuildPreviewPath(int section, std::string_view pathFragment) {
    const auto& row = SectionRow(section);
    // Section 4 with fragment "Bach" gives ".\Data\MIDI\classical midis\Bach\foto.jpg".
    return Concat({row.contentPrefix, pathFragment, row.previewFileName});
}

std::string BuildEnlargedPath(int section, std::string_view pathFragment) {
    // Always foto.jpg under the enlarged prefix: section 4 with "Bach" gives
    // ".\Data\Bach\foto.jpg".
    return Concat({SectionRow(section).enlargedPrefix, pathFragment, kFoto});
}

std::string BuildLaunchPath(int section, std::string_view pathFragment) {
    return Concat({SectionRow(section).contentPrefix, pathFragment});
}

} // namespace disc
