#pragma once

#include "checker/CatalogueRead.h"
#include "checker/Finding.h"

#include <string>
#include <vector>

namespace disc::check {

// An item as the browser lists it, with the record line it came from.
struct CheckedItem {
    int section = 0;
    std::string name; // Windows-1251 bytes
    std::string pathFragment;
    Location where;
};

// The classic browser's fixed capacities; the browser keeps everything beyond them.
constexpr int kClassicRecordLines = 1000;
constexpr int kClassicFields = 18;
constexpr int kClassicSectionItems = 500;
constexpr int kClassicMenuLines = 100;

// Checks the record lines (codes, duplicates under the catalogue's order, capacities) and
// returns the items they give, in the browser's order: by section, then sorted.
std::vector<CheckedItem> CheckRecordLines(const std::vector<SourceLine>& lines, Findings& findings);

// Why a first field is no section code, or "" when it is one.
std::string WhyNoSection(std::string_view field);

} // namespace disc::check
