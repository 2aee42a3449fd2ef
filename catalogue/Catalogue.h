#pragma once

#include "SectionTable.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace disc {

// One item of a section, three texts of its record line, as Windows-1251 bytes.
struct CatalogueItem {
    std::string Name;
    std::string PathFragment;
    std::string Description;
};

// Everything the browser shows: the 19 sections, the menu captions and the two about texts.
// Filled once by LoadCatalogue and only read afterwards.
class Catalogue {
  public:
    int ItemCount(int section) const;
    // Item k (from 1) of a section; an item past the end reads as one with empty texts.
    const CatalogueItem& Item(int section, int k) const;
    // Line n (from 1) of the menu file; empty past the last line read.
    const std::string& MenuText(int n) const;

    const std::string& AboutManualText() const { return aboutManualText_; }
    const std::string& AboutMidiText() const { return aboutMidiText_; }
    const std::vector<std::string>& MenuTexts() const { return menuTexts_; }

  private:
    friend void LoadCatalogue(Catalogue&, const std::filesystem::path&);

    std::array<std::vector<CatalogueItem>, kSectionCount> sections_;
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

// The catalogue's order applied to record lines: sorted, equal lines dropped (the earlier
// one stays), split on "@" and bucketed into sections by their first field.
void BuildSections(const std::vector<std::string>& rawLines,
                   std::array<std::vector<CatalogueItem>, kSectionCount>& sections);

} // namespace disc
