/*
 * Writes the findings either as a text report grouped by severity or as one JSON object. Both
 * formats list errors, then warnings, then notes by scanning the whole list once for each
 * severity, so findings keep their given order within a severity. The per-kind counts and the
 * totals come from Findings::Count rather than from the listed findings. The counts of unlisted
 * findings come from Unlisted.
 */
#include "checker/Report.h"

#include <array>
#include <cstdio>
#include <iomanip>
#include <unicode/utf8.h>

namespace disc::check {

namespace {

// The order in which both reports group findings.
constexpr std::array kSeverities{Severity::Error, Severity::Warning, Severity::Note};

std::string_view GroupTitle(Severity severity) {
    switch (severity) {
    case Severity::Error:
        return "Errors (lose an item or break an action)";
    case Severity::Warning:
        return "Warnings";
    case Severity::Note:
        return "Notes";
    }
    // Reached only for a value outside the three named severities.
    return "";
}

std::string Where(const Location& where) {
    // A line of 0 or less means the finding has no line, such as a path on the disc, so only the
    // file is shown.
    return where.line > 0 ? where.file + ":" + std::to_string(where.line) : where.file;
}

std::string Plural(int n, std::string_view word) {
    // 1 gives "1 error"; 0 and 2 give "0 errors" and "2 errors".
    return std::to_string(n) + " " + std::string(word) + (n == 1 ? "" : "s");
}

void AppendUtf8(std::string& out, UChar32 c) {
    char buffer[4];
    int32_t length = 0;
    UBool error = false;
    // U8_APPEND writes one to four bytes. For a value that is no code point it sets error and
    // writes nothing, and then nothing is appended.
    U8_APPEND(buffer, length, 4, c, error);
    if (!error)
        out.append(buffer, size_t(length));
}

} // namespace

Counts CountFindings(const Findings& findings) {
    Counts counts;
    for (const auto& info : KindTable()) {
        // Each kind in the table adds its Count to the total of its severity.
        const int n = int(findings.Count(info.kind));
        switch (info.severity) {
        case Severity::Error:
            counts.errors += n;
            break;
        case Severity::Warning:
            counts.warnings += n;
            break;
        case Severity::Note:
            counts.notes += n;
            break;
        }
    }
    return counts;
}

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    int32_t i = 0;
    const auto length = int32_t(text.size());
    while (i < length) {
        UChar32 c;
        U8_NEXT(text.data(), i, length, c);
        if (c < 0)
            c = 0xFFFD;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", unsigned(c));
            out += escape;
        } else {
            AppendUtf8(out, c);
        }
    }
    return out + "\"";
}

void WriteTextReport(std::ostream& out, const std::string& disc, const Findings& findings) {
    out << "Checked " << disc << "\n";
    for (const Severity severity : kSeverities) {
        bool titled = false;
        for (std::size_t i = 0; i < findings.size(); ++i) {
            const Finding& f = findings[i];
            if (f.severity() != severity)
                continue;
            if (!titled) {
                out << "\n" << GroupTitle(severity) << "\n";
                titled = true;
            }
            out << "  " << Where(f.where) << ": " << InfoFor(f.kind).title << ": " << f.message
                << "\n";
            // The "more" line follows the last finding of each run of one kind, so it appears once
            // per kind when the findings of a kind lie together.
            const bool lastOfKind = i + 1 == findings.size() || findings[i + 1].kind != f.kind;
            if (const std::size_t more = findings.Unlisted(f.kind); lastOfKind && more > 0) {
                out << "  … and " << Plural(int(more), "more finding")
                    << " of this kind, not listed\n";
            }
        }
    }

    bool countsTitled = false;
    for (const auto& info : KindTable()) {
        const std::size_t count = findings.Count(info.kind);
        if (count == 0)
            continue;
        if (!countsTitled) {
            out << "\nCounts\n";
            countsTitled = true;
        }
        // The severity is padded left in 8 columns and the count right in 6, so the titles line
        // up.
        out << "  " << std::left << std::setw(8) << SeverityName(info.severity) << std::right
            << std::setw(6) << count << "  " << info.title << "\n";
    }
    const Counts counts = CountFindings(findings);
    out << "\n"
        << Plural(counts.errors, "error") << ", " << Plural(counts.warnings, "warning") << ", "
        << Plural(counts.notes, "note") << ".\n";
}

void WriteJsonReport(std::ostream& out, const std::string& disc, const Findings& findings) {
    const auto location = [](const Location& where) {
        // An empty file name and a line of 0 or less are each written as null.
        return "\"file\": " + (where.file.empty() ? "null" : JsonString(where.file)) +
               ", \"line\": " + (where.line > 0 ? std::to_string(where.line) : "null");
    };
    out << "{\n  \"disc\": " << JsonString(disc) << ",\n  \"findings\": [";
    bool first = true;
    for (const Severity severity : kSeverities) {
        for (const auto& f : findings) {
            if (f.severity() != severity)
                continue;
            out << (first ? "\n" : ",\n") << "    {\"severity\": \"" << SeverityName(f.severity())
                << "\", \"kind\": \"" << InfoFor(f.kind).id << "\", " << location(f.where)
                << ", \"message\": " << JsonString(f.message) << ", \"related\": "
                << (f.related.file.empty() ? "null" : "{" + location(f.related) + "}") << "}";
            first = false;
        }
    }
    // With no findings the array closes at once as []; otherwise it closes on its own indented
    // line.
    out << (first ? "" : "\n  ") << "],\n  \"unlisted\": {";
    first = true;
    for (const auto& info : KindTable()) {
        // Only kinds that have unlisted findings appear; when there are none, the object is {}.
        if (const std::size_t more = findings.Unlisted(info.kind)) {
            out << (first ? "" : ", ") << "\"" << info.id << "\": " << more;
            first = false;
        }
    }
    const Counts counts = CountFindings(findings);
    out << "},\n  \"counts\": {\"error\": " << counts.errors << ", \"warning\": " << counts.warnings
        << ", \"note\": " << counts.notes << "}\n}\n";
}

} // namespace disc::check
