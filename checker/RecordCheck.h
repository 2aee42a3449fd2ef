#pragma once

#include "catalogue/Catalogue.h"
#include "checker/CatalogueRead.h"
#include "checker/Finding.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace disc::check {

// What older disc browsers hold at most; this browser keeps everything beyond, but a disc
// that goes past them loses lines, fields, items or captions there.
constexpr int kOlderBrowserRecordLines = 1000; // in the five record files together
constexpr int kOlderBrowserFields = 18;        // in one record line
constexpr int kOlderBrowserSectionItems = 500;
constexpr int kOlderBrowserMenuLines = 100;

// The sections as the browser shows them, built by the browser's own code from the record
// lines, with the line each item came from.
struct CheckedCatalogue {
    Catalogue catalogue;
    std::vector<std::size_t> itemLines; // the items of section 1, then of section 2, and so on
};

// Checks the record lines (section codes, fields, lines dropped as duplicates under the
// catalogue's order, capacities) and builds the sections from them as the browser does.
CheckedCatalogue CheckRecordLines(const CatalogueText& text, Findings& findings);

// Why a first field is no section code, or "" when it is one.
std::string WhyNoSection(std::string_view field);

} // namespace disc::check
