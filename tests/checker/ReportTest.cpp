#include "checker/Report.h"

#include <gtest/gtest.h>

#include <sstream>

namespace disc::check {
namespace {

TEST(JsonString, EscapesAndRepairs) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"plain", "\"plain\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {".\\Data\\Soft", "\".\\\\Data\\\\Soft\""},
        {"tab\there\n", "\"tab\\u0009here\\u000a\""},
        {"Шахматы", "\"Шахматы\""},
        {"bad \xC8\xE3 bytes", "\"bad \xEF\xBF\xBD\xEF\xBF\xBD bytes\""}, // Windows-1251 "Иг"
    };
    for (const auto& [text, json] : cases)
        EXPECT_EQ(JsonString(text), json) << text;
}

// The findings come with a note first, so the tests show that both reports reorder them by
// severity. Their kinds give one error, two warnings and two notes.
const Findings kMixed{
    {Kind::MenuLineNeverShown, {"DB/Menu.mob", 6}, "spare"},
    {Kind::PreviewMissing, {"DB/dbsoft.mob", 3}, "no preview"},
    {Kind::LaunchTargetMissing, {"DB/dbsoft.mob", 2}, "gone"},
    {Kind::DuplicateLine, {"DB/dbArticles.mob", 1}, "twin", {"DB/dbsoft.mob", 4}},
    {Kind::UnusedFolders, {"Data/Old", 0}, "1 folder"},
};

TEST(TextReport, GroupsBySeverityAndCounts) {
    std::ostringstream out;
    WriteTextReport(out, "disc", kMixed);
    const std::string text = out.str();
    const auto errors = text.find("Errors");
    const auto warnings = text.find("Warnings");
    const auto notes = text.find("Notes");
    ASSERT_NE(errors, std::string::npos);
    EXPECT_LT(errors, warnings);
    EXPECT_LT(warnings, notes);
    EXPECT_LT(errors, text.find("DB/dbsoft.mob:2: launch target missing: gone"));
    EXPECT_LT(warnings, text.find("DB/dbsoft.mob:3: preview picture missing"));
    EXPECT_LT(notes, text.find("Data/Old: folders no item uses"));
    EXPECT_NE(text.find("1 error, 2 warnings, 2 notes."), std::string::npos) << text;
}

TEST(JsonReport, OneObjectPerFindingWithEveryField) {
    std::ostringstream out;
    WriteJsonReport(out, "disc", kMixed);
    const std::string json = out.str();
    EXPECT_NE(json.find("{\"severity\": \"warning\", \"kind\": \"duplicate-line\", \"file\": "
                        "\"DB/dbArticles.mob\", \"line\": 1, \"message\": \"twin\", \"related\": "
                        "{\"file\": \"DB/dbsoft.mob\", \"line\": 4}}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"kind\": \"unused-folders\", \"file\": \"Data/Old\", \"line\": null, "
                        "\"message\": \"1 folder\", \"related\": null}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("\"counts\": {\"error\": 1, \"warning\": 2, \"note\": 2}"),
              std::string::npos);
    // Errors come first, as in the readable report.
    EXPECT_LT(json.find("launch-target-missing"), json.find("duplicate-line"));
}

// 250 findings of one kind, half found here and half on another thread: the first 100 found
// here are listed (lines 1, 3, ... 199), all are counted.
Findings ManyMissing() {
    Findings findings;
    Findings meanwhile;
    for (int n = 1; n <= 250; ++n)
        (n % 2 ? findings : meanwhile)
            .push_back({Kind::LaunchTargetMissing, {"DB/dbsoft.mob", n}, "gone"});
    findings.push_back({Kind::UnusedFolders, {"Data/Old", 0}, "1 folder"});
    findings.Append(meanwhile);
    findings.SortBySeverityAndKind();
    return findings;
}

TEST(TextReport, SaysHowManyFindingsOfAKindAreNotListed) {
    std::ostringstream out;
    WriteTextReport(out, "disc", ManyMissing());
    const std::string text = out.str();
    // 100 of the 250 are listed, so 250 − 100 = 150 are reported as unlisted, right after the last
    // listed line, 2 × 100 − 1 = 199.
    EXPECT_NE(text.find("DB/dbsoft.mob:199: launch target missing: gone\n"
                        "  … and 150 more findings of this kind, not listed\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("DB/dbsoft.mob:2:"), std::string::npos);
    EXPECT_NE(text.find("error      250  launch target missing"), std::string::npos) << text;
    EXPECT_NE(text.find("250 errors, 0 warnings, 1 note."), std::string::npos) << text;
}

TEST(JsonReport, CountsUnlistedFindingsByKind) {
    std::ostringstream out;
    WriteJsonReport(out, "disc", ManyMissing());
    const std::string json = out.str();
    // Unlisted counts are keyed by kind id, and only kinds with unlisted findings appear, so
    // unused-folders is absent.
    EXPECT_NE(json.find("\"unlisted\": {\"launch-target-missing\": 150},"), std::string::npos)
        << json;
    EXPECT_NE(json.find("\"counts\": {\"error\": 250, \"warning\": 0, \"note\": 1}"),
              std::string::npos);
}

// Comparing addresses shows that InfoFor returns the table's own row. Unique ids numbering
// kKindCount mean that every kind has exactly one row.
TEST(KindTable, IdsAreUniqueAndEveryKindHasARow) {
    std::set<std::string_view> ids;
    for (const auto& info : KindTable()) {
        EXPECT_TRUE(ids.insert(info.id).second) << info.id;
        EXPECT_EQ(&InfoFor(info.kind), &info);
    }
    EXPECT_EQ(ids.size(), kKindCount);
}

} // namespace
} // namespace disc::check
