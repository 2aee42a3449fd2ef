/*
 * Checks the catalogue's record lines and builds the browser's sections from them.
 * CheckRecordLines runs the steps in order. First come the per-line checks of code and field
 * count. Then comes the catalogue's sort, whose callback collects each line it drops as a
 * duplicate. Last comes the section build, which also records the line of each item, so that an
 * over-full section can point at the first item older browsers leave out. Findings point at lines
 * through text.Where, which takes an index into the record lines.
 */
#include "checker/RecordCheck.h"

#include "catalogue/CatalogueOrder.h"
#include "catalogue/SectionTable.h"
#include "text/Cp1251.h"

#include <algorithm>
#include <utility>

namespace disc::check {

namespace {

std::string Quoted(std::string_view cp1251) {
    return "\"" + Cp1251ToUtf8(cp1251) + "\"";
}

std::string At(const Location& where) {
    return where.file + ":" + std::to_string(where.line);
}

void CheckCodes(const CatalogueText& text, Findings& findings) {
    const TextLines& lines = text.recordLines;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        if (line.empty()) {
            findings.push_back({Kind::EmptyRecordLine, text.Where(n), "empty line, no item"});
            // An empty line gives no item, so its code and field count are not checked.
            continue;
        }
        const std::string_view code = SplitRecord(line).code;
        if (const std::string why = WhyNoSection(code); !why.empty()) {
            findings.push_back({Kind::UnknownSectionCode, text.Where(n),
                                "first field " + Quoted(code) + ": " + why});
        }
        if (const std::size_t fields = CountRecordFields(line); fields > kOlderBrowserFields) {
            findings.push_back({Kind::FieldsOverCapacity, text.Where(n),
                                std::to_string(fields) +
                                    " fields; older disc browsers keep only the first " +
                                    std::to_string(kOlderBrowserFields) +
                                    " fields of a line (no browser shows those past the fourth)"});
        }
    }
    // This uses the raw line count, so empty and duplicate lines count toward the limit.
    if (lines.size() > std::size_t(kOlderBrowserRecordLines)) {
        // Index 1000 is the 1001st line, the first one past the limit, and so the first that is
        // lost.
        findings.push_back({Kind::RecordLinesOverCapacity, text.Where(kOlderBrowserRecordLines),
                            std::to_string(lines.size()) +
                                " record lines; older disc browsers read only the first " +
                                std::to_string(kOlderBrowserRecordLines) +
                                " of the five files together (empty and duplicate lines count), "
                                "so this line and those after it are lost there"});
    }
}

// The lines the catalogue's order leaves out as equal to an earlier one, in reading order,
// each with the line that stays in its place; those that would have given an item are
// reported.
void ReportDuplicates(const CatalogueText& text,
                      std::vector<std::pair<std::size_t, std::size_t>> drops, Findings& findings) {
    // Sorting by the dropped index puts the findings in reading order, whatever order the sort
    // reported the drops in.
    std::sort(drops.begin(), drops.end());
    for (const auto& [dropped, kept] : drops) {
        const auto droppedSection = SectionOfRecord(text.recordLines[dropped]);
        if (!droppedSection)
            continue; // it would have given no item anyway
        // The item is lost only when the kept line falls in another section or in none. When both
        // are in the same section, the item still shows once and the finding is the milder
        // DuplicateLine.
        const bool itemLost = SectionOfRecord(text.recordLines[kept]) != droppedSection;
        const Location stays = text.Where(kept);
        findings.push_back({itemLost ? Kind::DuplicateLineLosesItem : Kind::DuplicateLine,
                            text.Where(dropped),
                            itemLost ? "equals " + At(stays) +
                                           " under the catalogue's order, which comes first and "
                                           "stays; that line is in no section or another one, so "
                                           "this item shows nowhere"
                                     : "equals " + At(stays) +
                                           " under the catalogue's order (letter case ignored); "
                                           "that earlier line stays, this one is dropped",
                            stays});
    }
}

void CheckSectionSizes(const CatalogueText& text, const CheckedCatalogue& checked,
                       Findings& findings) {
    std::size_t first = 0; // the section's first item among all items
    for (int section = 1; section <= kSectionCount; ++section) {
        const int count = checked.catalogue.ItemCount(section);
        if (count > kOlderBrowserSectionItems) {
            // itemLines holds section 1's items first, then section 2's, and so on, so first + 500
            // is this section's 501st item. With 10 items in section 1 and 600 in section 2,
            // section 2's finding points at itemLines[510].
            findings.push_back({Kind::SectionOverCapacity,
                                text.Where(checked.itemLines[first + kOlderBrowserSectionItems]),
                                "section " + std::to_string(section) + " has " +
                                    std::to_string(count) +
                                    " items; older disc browsers show only " +
                                    std::to_string(kOlderBrowserSectionItems) +
                                    " items a section, and this line gives item " +
                                    std::to_string(kOlderBrowserSectionItems + 1)});
        }
        first += std::size_t(count);
    }
}

} // namespace

std::string WhyNoSection(std::string_view field) {
    // A real code returns "" before any other test. The tests after it run from most to least
    // specific, and the first reason that fits is returned.
    if (SectionForCode(field))
        return "";
    if (field.empty())
        return std::string("empty, the line begins with \"") + kFieldSeparator + "\"";
    const auto first = field.find_first_not_of(" \t");
    const auto last = field.find_last_not_of(" \t");
    if (first == std::string_view::npos)
        return "only blanks";
    // This runs only when there are blanks to strip: " 5 " trims to "5", which is a code, so the
    // reason given is the blanks.
    if ((first != 0 || last != field.size() - 1) &&
        SectionForCode(field.substr(first, last - first + 1)))
        return "blanks around the code";
    // Both cases of J get this reason. The lower-case test below only fires when the capital
    // letter is a code.
    if (field == "J" || field == "j")
        return "there is no code \"J\" (section 19 is \"K\")";
    // A single lower-case letter is reported as such only when its capital is a code: "a" is
    // looked up as "A".
    if (field.size() == 1 && field[0] >= 'a' && field[0] <= 'z' &&
        SectionForCode(std::string(1, char(field[0] - 'a' + 'A'))))
        return "code in lower case (codes are capital letters)";
    if (field.size() > 1)
        return "longer than one character";
    // Any other single character is simply no code.
    return "not one of the 19 codes 1 to 9, A to I, K";
}

CheckedCatalogue CheckRecordLines(const CatalogueText& text, Findings& findings) {
    // The code and field checks run first, so their findings come before the duplicate and size
    // findings.
    CheckCodes(text, findings);
    const TextLines& lines = text.recordLines;
    std::vector<std::pair<std::size_t, std::size_t>> drops;
    const std::vector<std::size_t> sorted =
        SortedDistinctLines(lines, KeyBudgetFor(lines), [&](std::size_t dropped, std::size_t kept) {
            drops.emplace_back(dropped, kept);
        });
    ReportDuplicates(text, std::move(drops), findings);

    CheckedCatalogue checked;
    // sorted holds the indices of the lines kept, in the catalogue's order. itemLines must be
    // filled here before CheckSectionSizes reads it.
    BuildSections(checked.catalogue, lines, sorted, &checked.itemLines);
    CheckSectionSizes(text, checked, findings);
    return checked;
}

} // namespace disc::check
