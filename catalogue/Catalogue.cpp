#include "catalogue/Catalogue.h"

#include "catalogue/CatalogueOrder.h"
#include "catalogue/TextFile.h"
#include "files/DiscPath.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace disc {

const std::array<const char*, 5> kRecordFiles{
    ".\\DB\\dbsoft.mob", ".\\DB\\dbjava.mob",     ".\\DB\\dbinstruktion.mob",
    ".\\DB\\dbMIDI.mob", ".\\DB\\dbArticles.mob",
};
const char* const kMenuFile = ".\\DB\\Menu.mob";
const char* const kAboutManualFile = ".\\DB\\AboutManual.mob";
const char* const kAboutMidiFile = ".\\DB\\AboutMIDI.mob";

namespace {

const std::string kEmptyText;

std::string LastLine(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines.back();
}

// Below this much text the allocator keeps little of what the load freed, and handing it back
// would take longer than the load itself.
constexpr std::size_t kReleaseAfterTextBytes = 1 << 20;

// Hands the memory the load used back to the system: the allocator keeps freed blocks for
// later, and nothing later needs this much.
void ReleaseFreedMemory() {
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace

// Runs twice for each record line: separators are found a block of bytes at a time (memchr),
// not tested byte by byte.
RecordFields SplitRecord(std::string_view line) {
    std::array<std::string_view, 4> fields{};
    std::size_t start = 0;
    for (std::string_view& field : fields) {
        const std::size_t end = std::min(line.find(kFieldSeparator, start), line.size());
        field = line.substr(start, end - start);
        if (end == line.size())
            break;
        start = end + 1;
    }
    return {fields[0], fields[1], fields[2], fields[3]};
}

std::size_t CountRecordFields(std::string_view line) {
    return 1 + std::size_t(std::count(line.begin(), line.end(), kFieldSeparator));
}

// Fills a catalogue's items from the sorted record lines: two passes, the first measuring
// each section, so that the texts and offsets are allocated once at their final size.
class CatalogueBuilder {
  public:
    static void Build(const TextLines& lines, const std::vector<std::size_t>& sorted,
                      Catalogue& catalogue) {
        std::array<std::size_t, kSectionCount> itemCounts{};
        std::array<std::size_t, kSectionCount> textBytes{};
        // Sums do not depend on the order, so this pass reads the kept lines as they lie in
        // the text: in sorted order, each line would be a jump to another part of memory.
        std::vector<bool> kept(lines.size());
        for (const std::size_t line : sorted)
            kept[line] = true;
        const auto measure = [&](std::size_t s, const RecordFields& f, std::size_t) {
            ++itemCounts[s];
            textBytes[s] += f.name.size() + f.pathFragment.size() + f.description.size();
        };
        for (std::size_t line = 0; line < lines.size(); ++line) {
            if (kept[line])
                UseItem(lines, line, measure);
        }

        // Built aside and moved in at the end: a failure on the way leaves the sections empty.
        std::array<std::size_t, kSectionCount + 1> sectionStarts{};
        std::array<std::size_t, kSectionCount> nextItem{};
        std::array<std::size_t, kSectionCount> nextText{};
        std::size_t items = 0;
        std::size_t bytes = 0;
        for (std::size_t s = 0; s < kSectionCount; ++s) {
            sectionStarts[s] = nextItem[s] = items;
            nextText[s] = bytes;
            items += itemCounts[s];
            bytes += textBytes[s];
        }
        sectionStarts[kSectionCount] = items;
        std::string text(bytes, '\0');
        std::vector<Catalogue::ItemStart> starts(items + 1, {bytes, bytes, bytes});

        const auto put = [&](std::size_t s, const RecordFields& f, std::size_t) {
            Catalogue::ItemStart& start = starts[nextItem[s]++];
            std::size_t& at = nextText[s];
            start.name = at;
            at = Put(text, at, f.name);
            start.pathFragment = at;
            at = Put(text, at, f.pathFragment);
            start.description = at;
            at = Put(text, at, f.description);
        };
        for (const std::size_t line : sorted)
            UseItem(lines, line, put);

        catalogue.itemText_ = std::move(text);
        catalogue.itemStarts_ = std::move(starts);
        catalogue.sectionStarts_ = sectionStarts;
    }

    // The line of each item, found by the same rule in a pass of its own, so that a load that
    // does not ask for them does not pay for them.
    static void ItemLines(const TextLines& lines, const std::vector<std::size_t>& sorted,
                          const Catalogue& catalogue, std::vector<std::size_t>& itemLines) {
        itemLines.assign(catalogue.sectionStarts_[kSectionCount], 0);
        std::array<std::size_t, kSectionCount> next{};
        std::copy(catalogue.sectionStarts_.begin(), catalogue.sectionStarts_.end() - 1,
                  next.begin());
        for (const std::size_t line : sorted)
            UseItem(lines, line, [&](std::size_t s, const RecordFields&, std::size_t from) {
                itemLines[next[s]++] = from;
            });
    }

  private:
    // Calls `use(section index, fields, line)` when the line gives an item.
    template <typename Use>
    static void UseItem(const TextLines& lines, std::size_t line, const Use& use) {
        const RecordFields f = SplitRecord(lines[line]);
        if (const auto section = SectionForCode(f.code))
            use(std::size_t(*section - 1), f, line);
    }

    static std::size_t Put(std::string& text, std::size_t at, std::string_view field) {
        field.copy(text.data() + at, field.size());
        return at + field.size();
    }
};

void BuildSections(Catalogue& catalogue, const TextLines& lines,
                   const std::vector<std::size_t>& sorted, std::vector<std::size_t>* itemLines) {
    CatalogueBuilder::Build(lines, sorted, catalogue);
    if (itemLines)
        CatalogueBuilder::ItemLines(lines, sorted, catalogue, *itemLines);
}

int Catalogue::ItemCount(int section) const {
    if (section < 1 || section > kSectionCount)
        return 0;
    const auto s = static_cast<size_t>(section);
    return static_cast<int>(sectionStarts_[s] - sectionStarts_[s - 1]);
}

CatalogueItem Catalogue::Item(int section, int k) const {
    if (k < 1 || k > ItemCount(section))
        return {};
    const std::size_t i =
        sectionStarts_[static_cast<size_t>(section - 1)] + static_cast<size_t>(k - 1);
    const ItemStart& start = itemStarts_[i];
    const std::size_t end = itemStarts_[i + 1].name;
    const std::string_view text(itemText_);
    return {text.substr(start.name, start.pathFragment - start.name),
            text.substr(start.pathFragment, start.description - start.pathFragment),
            text.substr(start.description, end - start.description)};
}

const std::string& Catalogue::MenuText(int n) const {
    if (n < 1 || n > static_cast<int>(menuTexts_.size()))
        return kEmptyText;
    return menuTexts_[static_cast<size_t>(n - 1)];
}

void LoadCatalogue(Catalogue& catalogue, const std::filesystem::path& discRoot) {
    std::size_t textBytes = 0;
    {
        std::vector<std::filesystem::path> recordFiles;
        for (const char* file : kRecordFiles)
            recordFiles.push_back(ResolveDiscPath(discRoot, file));
        const TextLines lines = ReadTextLines(recordFiles);
        textBytes = lines.textBytes();

        catalogue.menuTexts_ = ReadTextFileLines(ResolveDiscPath(discRoot, kMenuFile));
        catalogue.aboutManualText_ =
            LastLine(ReadTextFileLines(ResolveDiscPath(discRoot, kAboutManualFile)));
        catalogue.aboutMidiText_ =
            LastLine(ReadTextFileLines(ResolveDiscPath(discRoot, kAboutMidiFile)));

        BuildSections(catalogue, lines, SortedDistinctLines(lines, KeyBudgetFor(lines)));
    }
    if (textBytes >= kReleaseAfterTextBytes)
        ReleaseFreedMemory();
}

} // namespace disc
