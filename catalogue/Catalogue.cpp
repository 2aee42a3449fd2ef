#include "Catalogue.h"

#include "DiscPath.h"
#include "TextFile.h"
#include "WordSortLines.h"

#include <algorithm>
#include <numeric>

namespace disc {

const std::array<const char*, 5> kRecordFiles{
    ".\\DB\\dbsoft.mob", ".\\DB\\dbjava.mob",     ".\\DB\\dbinstruktion.mob",
    ".\\DB\\dbMIDI.mob", ".\\DB\\dbArticles.mob",
};
const char* const kMenuFile = ".\\DB\\Menu.mob";
const char* const kAboutManualFile = ".\\DB\\AboutManual.mob";
const char* const kAboutMidiFile = ".\\DB\\AboutMIDI.mob";

namespace {

const CatalogueItem kEmptyItem{};
const std::string kEmptyText;

constexpr char kFieldSeparator = '@';

// Fields 1 to 4 of a record line; later fields are not kept.
struct RecordFields {
    std::string_view code, name, pathFragment, description;
};

RecordFields SplitRecord(std::string_view line) {
    std::array<std::string_view, 4> fields{};
    size_t field = 0;
    size_t start = 0;
    for (size_t i = 0; i <= line.size() && field < fields.size(); ++i) {
        if (i == line.size() || line[i] == kFieldSeparator) {
            fields[field++] = line.substr(start, i - start);
            start = i + 1;
        }
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

std::string LastLine(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines.back();
}

} // namespace

int Catalogue::ItemCount(int section) const {
    if (section < 1 || section > kSectionCount)
        return 0;
    return static_cast<int>(sections_[static_cast<size_t>(section - 1)].size());
}

const CatalogueItem& Catalogue::Item(int section, int k) const {
    if (k < 1 || k > ItemCount(section))
        return kEmptyItem;
    return sections_[static_cast<size_t>(section - 1)][static_cast<size_t>(k - 1)];
}

const std::string& Catalogue::MenuText(int n) const {
    if (n < 1 || n > static_cast<int>(menuTexts_.size()))
        return kEmptyText;
    return menuTexts_[static_cast<size_t>(n - 1)];
}

void BuildSections(const std::vector<std::string>& rawLines,
                   std::array<std::vector<CatalogueItem>, kSectionCount>& sections) {
    for (auto& s : sections)
        s.clear();
    for (const size_t i : SortLinesDroppingEqual(rawLines)) {
        const RecordFields f = SplitRecord(rawLines[i]);
        if (const auto section = SectionForCode(f.code)) {
            sections[static_cast<size_t>(*section - 1)].push_back(
                {std::string(f.name), std::string(f.pathFragment), std::string(f.description)});
        }
    }
}

void LoadCatalogue(Catalogue& catalogue, const std::filesystem::path& discRoot) {
    std::vector<std::string> rawLines;
    for (const char* file : kRecordFiles) {
        auto lines = ReadTextFileLines(ResolveDiscPath(discRoot, file));
        rawLines.insert(rawLines.end(), std::make_move_iterator(lines.begin()),
                        std::make_move_iterator(lines.end()));
    }
    catalogue.menuTexts_ = ReadTextFileLines(ResolveDiscPath(discRoot, kMenuFile));
    catalogue.aboutManualText_ =
        LastLine(ReadTextFileLines(ResolveDiscPath(discRoot, kAboutManualFile)));
    catalogue.aboutMidiText_ =
        LastLine(ReadTextFileLines(ResolveDiscPath(discRoot, kAboutMidiFile)));
    BuildSections(rawLines, catalogue.sections_);
}

} // namespace disc
