#pragma once

#include "catalogue/SectionTable.h"
#include "catalogue/TextFile.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace disc {

// One item of a section, three texts of its record line, as Windows-1251 bytes. The texts
// are views into the catalogue and live as long as it does.
struct CatalogueItem {
    std::string_view Name;
    std::string_view PathFragment;
    std::string_view Description;
};

// Everything the browser shows: the 19 sections, the menu captions and the two about texts.
// Filled once by LoadCatalogue and only read afterwards.
class Catalogue {
  public:
    int ItemCount(int section) const;
    // Item k (from 1) of a section; an item past the end reads as one with empty texts.
    CatalogueItem Item(int section, int k) const;
    // Line n (from 1) of the menu file; empty past the last line read.
    const std::string& MenuText(int n) const;

    const std::string& AboutManualText() const { return aboutManualText_; }
    const std::string& AboutMidiText() const { return aboutMidiText_; }
    const std::vector<std::string>& MenuTexts() const { return menuTexts_; }

  private:
    friend void LoadCatalogue(Catalogue&, const std::filesystem::path&);
    friend class CatalogueBuilder;

    // Where an item's texts begin in itemText_; each ends where the next begins, the
    // description where the next item's name begins.
    struct ItemStart {
        std::size_t name, pathFragment, description;
    };

    // The texts of all items, section after section, with nothing between them: the
    // catalogue takes its texts' bytes and three offsets an item.
    std::string itemText_;
    std::vector<ItemStart> itemStarts_; // and one more, where the text ends
    std::array<std::size_t, kSectionCount + 1> sectionStarts_{}; // first item of each section
    std::vector<std::string> menuTexts_;
    std::string aboutManualText_;
    std::string aboutMidiText_;
};

// The catalogue files, in reading order, as Windows-style paths below the disc root.
extern const std::array<const char*, 5> kRecordFiles;
extern const char* const kMenuFile;
extern const char* const kAboutManualFile;
extern const char* const kAboutMidiFile;

// The byte between the fields of a record line; no field can hold it.
constexpr char kFieldSeparator = '@';

// Fields 1 to 4 of a record line (missing ones empty), as views into it; later fields are
// not kept.
struct RecordFields {
    std::string_view code, name, pathFragment, description;
};
RecordFields SplitRecord(std::string_view line);

// How many fields a record line has: one more than its separators.
std::size_t CountRecordFields(std::string_view line);

// The section (1 to 19) a record line gives an item to, or nothing when its first field is not
// exactly a section code.
inline std::optional<int> SectionOfRecord(std::string_view line) {
    return SectionForCode(SplitRecord(line).code);
}

// Fills the sections of `catalogue` from the record lines as LoadCatalogue does: `sorted` is
// the catalogue's order of them (SortedDistinctLines), and each line that gives an item is
// appended to its section in that order. `itemLines`, when given, receives the line each item
// came from: the items of section 1 first, then those of section 2, and so on.
void BuildSections(Catalogue& catalogue, const TextLines& lines,
                   const std::vector<std::size_t>& sorted,
                   std::vector<std::size_t>* itemLines = nullptr);

// Reads the eight catalogue files below `discRoot` (file names matched without regard to
// case) and fills `catalogue`. Throws FileError on the first file that cannot be read; the
// menu and about texts read before it stay, the sections stay empty.
void LoadCatalogue(Catalogue& catalogue, const std::filesystem::path& discRoot);

} // namespace disc
