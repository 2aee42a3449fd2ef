#pragma once

#include "checker/Finding.h"

#include <ostream>
#include <string>

namespace disc::check {

struct Counts {
    int errors = 0;
    int warnings = 0;
    int notes = 0;
};
Counts CountFindings(const Findings& findings);

// The readable report: findings grouped by severity (errors, warnings, notes), each with its
// file and line or path, and how many more of its kind went unlisted; then the count of each
// kind and the totals, unlisted findings included.
void WriteTextReport(std::ostream& out, const std::string& disc, const Findings& findings);

// The machine report: one JSON object with the disc, one object per listed finding (severity,
// kind, file, line, message, related), the number of unlisted findings by kind id, and the
// counts, unlisted findings included.
void WriteJsonReport(std::ostream& out, const std::string& disc, const Findings& findings);

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

} // namespace disc::check
