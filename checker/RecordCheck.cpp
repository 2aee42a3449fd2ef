#include "checker/RecordCheck.h"

#include "catalogue/Cp1251.h"
#include "catalogue/SectionTable.h"
#include "catalogue/WordSort.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace disc::check {

namespace {

constexpr char kFieldSeparator = '@';

std::string_view Field(std::string_view line, int n) {
    size_t start = 0;
    for (int i = 1; i < n; ++i) {
        const size_t at = line.find(kFieldSeparator, start);
        if (at == std::string_view::npos)
            return {};
        start = at + 1;
    }
    const size_t end = line.find(kFieldSeparator, start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

int FieldCount(std::string_view line) {
    return 1 + static_cast<int>(std::count(line.begin(), line.end(), kFieldSeparator));
}

std::optional<int> SectionOf(std::string_view line) {
    return SectionForCode(Field(line, 1));
}

std::string Quoted(std::string_view cp1251) {
    return "\"" + Cp1251ToUtf8(cp1251) + "\"";
}

std::string At(const Location& where) {
    return where.file + ":" + std::to_string(where.line);
}

void CheckCodes(const std::vector<SourceLine>& lines, Findings& findings) {
    for (const auto& line : lines) {
        if (line.text.empty()) {
            findings.push_back({Kind::EmptyRecordLine, line.where, "empty line, no item"});
            continue;
        }
        const std::string_view code = Field(line.text, 1);
        const std::string why = WhyNoSection(code);
        if (!why.empty()) {
            findings.push_back(
                {Kind::UnknownSectionCode, line.where, "first field " + Quoted(code) + ": " + why});
        }
        if (const int fields = FieldCount(line.text); fields > kClassicFields) {
            findings.push_back({Kind::FieldsOverCapacity, line.where,
                                std::to_string(fields) + " fields; a classic browser keeps " +
                                    std::to_string(kClassicFields) +
                                    " (fields past the fourth are never shown)"});
        }
    }
    if (lines.size() > size_t(kClassicRecordLines)) {
        findings.push_back({Kind::RecordLinesOverCapacity, lines[kClassicRecordLines].where,
                            std::to_string(lines.size()) +
                                " record lines; a classic browser reads the first " +
                                std::to_string(kClassicRecordLines) + ", this is line " +
                                std::to_string(kClassicRecordLines + 1)});
    }
}

// The catalogue's de-duplication: sorted by the catalogue's order, and of lines with equal
// sort keys only the earliest in reading order stays. Returns the kept lines' indices in order.
std::vector<size_t> KeepDistinct(const std::vector<SourceLine>& lines, Findings& findings) {
    const WordSort order;
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const auto& line : lines)
        keys.push_back(order.SortKey(line.text));

    std::vector<size_t> index(lines.size());
    std::iota(index.begin(), index.end(), size_t{0});
    std::stable_sort(index.begin(), index.end(),
                     [&](size_t a, size_t b) { return keys[a] < keys[b]; });

    std::vector<size_t> kept;
    for (size_t i = 0; i < index.size(); ++i) {
        if (!kept.empty() && keys[index[i]] == keys[kept.back()]) {
            const SourceLine& dropped = lines[index[i]];
            const SourceLine& stays = lines[kept.back()];
            const auto droppedSection = SectionOf(dropped.text);
            if (!droppedSection)
                continue; // it would have given no item anyway
            const bool itemLost = SectionOf(stays.text) != droppedSection;
            findings.push_back(
                {itemLost ? Kind::DuplicateLineLosesItem : Kind::DuplicateLine, dropped.where,
                 itemLost ? "equals " + At(stays.where) +
                                " under the catalogue's order, which comes first and stays; "
                                "that line is in no section or another one, so this item "
                                "shows nowhere"
                          : "equals " + At(stays.where) +
                                " under the catalogue's order (letter case ignored); that "
                                "earlier line stays, this one is dropped",
                 stays.where});
            continue;
        }
        kept.push_back(index[i]);
    }
    return kept;
}

} // namespace

std::string WhyNoSection(std::string_view field) {
    if (SectionForCode(field))
        return "";
    if (field.empty())
        return "empty, the line begins with \"@\"";
    const auto first = field.find_first_not_of(" \t");
    const auto last = field.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return "only blanks";
    if ((first != 0 || last != field.size() - 1) &&
        SectionForCode(field.substr(first, last - first + 1)))
        return "blanks around the code";
    if (field == "J" || field == "j")
        return "there is no code \"J\" (section 19 is \"K\")";
    if (field.size() == 1 && field[0] >= 'a' && field[0] <= 'z' &&
        SectionForCode(std::string(1, char(field[0] - 'a' + 'A'))))
        return "code in lower case (codes are capital letters)";
    if (field.size() > 1)
        return "longer than one character";
    return "not one of the 19 codes 1 to 9, A to I, K";
}

std::vector<CheckedItem> CheckRecordLines(const std::vector<SourceLine>& lines,
                                          Findings& findings) {
    CheckCodes(lines, findings);
    std::array<std::vector<CheckedItem>, kSectionCount> sections;
    for (const size_t i : KeepDistinct(lines, findings)) {
        const SourceLine& line = lines[i];
        if (const auto section = SectionOf(line.text)) {
            sections[size_t(*section - 1)].push_back({*section, std::string(Field(line.text, 2)),
                                                      std::string(Field(line.text, 3)),
                                                      line.where});
        }
    }

    std::vector<CheckedItem> items;
    for (const auto& section : sections) {
        if (section.size() > size_t(kClassicSectionItems)) {
            const CheckedItem& first = section[kClassicSectionItems];
            findings.push_back(
                {Kind::SectionOverCapacity, first.where,
                 "section " + std::to_string(first.section) + " has " +
                     std::to_string(section.size()) + " items; a classic browser shows the first " +
                     std::to_string(kClassicSectionItems) + ", this line gives item " +
                     std::to_string(kClassicSectionItems + 1)});
        }
        items.insert(items.end(), section.begin(), section.end());
    }
    return items;
}

} // namespace disc::check
