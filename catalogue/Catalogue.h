#pragma once

#include "catalogue/SectionTable.h"

#include <array>
#include <cstddef>
#include <filesystem>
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

// Reads the eight catalogue files below `discRoot` (file names matched without regard to
// case) and fills `catalogue`. Throws InOutError on the first file that cannot be read; the
// menu and about texts read before it stay, the sections stay empty.
void LoadCatalogue(Catalogue& catalogue, const std::filesystem::path& discRoot);

} // namespace disc
