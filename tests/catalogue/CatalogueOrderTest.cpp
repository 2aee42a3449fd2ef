#include "catalogue/CatalogueOrder.h"
#include "catalogue/WordSort.h"

#include <gtest/gtest.h>
#include <map>
#include <random>

namespace disc {
namespace {

TextLines LinesOf(const std::string& bytes) {
    TextLines lines;
    AppendTextLines(lines, std::string(bytes));
    return lines;
}

// What the order must give, checked against its definition rather than another sort: keys
// strictly rising (sorted, no two equal), every key of the input present, and for each the
// line read first.
void ExpectSortedDistinctEarliest(const TextLines& lines, const std::vector<std::size_t>& got) {
    const WordSort sort;
    std::map<std::string, std::size_t> earliest;
    for (std::size_t i = lines.size(); i-- > 0;)
        earliest[sort.SortKey(lines[i])] = i;
    ASSERT_EQ(got.size(), earliest.size());
    std::size_t at = 0;
    for (const auto& [key, line] : earliest) {
        EXPECT_EQ(got[at], line) << "place " << at << ": '" << lines[got[at]] << "' instead of '"
                                 << lines[line] << "'";
        ++at;
    }
}

// Budgets from one line a run (every line merged) to all lines in one run.
constexpr std::size_t kBudgets[] = {1, 200, 5000, std::size_t(1) << 30};

TEST(SortedDistinctLines, KeepsTheFirstOfEqualLinesWhereverTheRunsSplit) {
    // Equal under the order: case differs. Hyphens only break ties, so "co-op" stays apart.
    const TextLines lines =
        LinesOf("1@coop\n1@Tetris@a\n2@x\n1@COOP\n1@co-op\n1@TETRIS@A\n"
                "\n1@tetris@a\n2@x\n\n1@\xD1\xEB\xEE\xED\n1@\xF1\xEB\xEE\xED\n");
    for (const std::size_t budget : kBudgets) {
        SCOPED_TRACE(budget);
        const auto got = SortedDistinctLines(lines, budget);
        ExpectSortedDistinctEarliest(lines, got);
        // The empty line first; "coop" before "co-op" (the hyphen breaks the tie); Latin
        // before Cyrillic; of each equal group the line read first.
        EXPECT_EQ(got, (std::vector<std::size_t>{6, 0, 4, 1, 10, 2}));
    }
}

TEST(SortedDistinctLines, ManyRunsOfGeneratedLinesGiveTheOneRunOrder) {
    // Few letters and both cases, so that equal lines fall into different runs.
    std::mt19937 random(7);
    std::string bytes;
    for (int i = 0; i < 3000; ++i) {
        bytes += "1@";
        for (unsigned n = random() % 5; n > 0; --n) {
            const char letters[] = "aAbB-'\xE0\xC0 ";
            bytes.push_back(letters[random() % (sizeof letters - 1)]);
        }
        bytes += "\r\n";
    }
    const TextLines lines = LinesOf(bytes);
    const auto oneRun = SortedDistinctLines(lines, kBudgets[3]);
    ExpectSortedDistinctEarliest(lines, oneRun);
    for (const std::size_t budget : {kBudgets[0], kBudgets[1], kBudgets[2]}) {
        SCOPED_TRACE(budget);
        EXPECT_EQ(SortedDistinctLines(lines, budget), oneRun);
    }
}

// Every line left out is told once, with the line read first of those equal to it, which is
// the one that stays: also when the two fell into different runs.
TEST(SortedDistinctLines, TellsTheLineThatStaysForEachLineLeftOut) {
    std::mt19937 random(11);
    std::string bytes;
    for (int i = 0; i < 2000; ++i) {
        bytes += "1@";
        for (unsigned n = random() % 4; n > 0; --n)
            bytes.push_back("aAbB\xE0\xC0"[random() % 6]);
        bytes += "\n";
    }
    const TextLines lines = LinesOf(bytes);
    const WordSort sort;
    std::map<std::string, std::size_t> earliest;
    for (std::size_t i = lines.size(); i-- > 0;)
        earliest[sort.SortKey(lines[i])] = i;
    for (const std::size_t budget : kBudgets) {
        SCOPED_TRACE(budget);
        std::map<std::size_t, std::size_t> told;
        const auto kept =
            SortedDistinctLines(lines, budget, [&](std::size_t dropped, std::size_t stays) {
                EXPECT_TRUE(told.emplace(dropped, stays).second) << "told twice: " << dropped;
            });
        EXPECT_EQ(told.size() + kept.size(), lines.size());
        for (const auto& [dropped, stays] : told)
            EXPECT_EQ(stays, earliest.at(sort.SortKey(lines[dropped]))) << dropped;
    }
}

TEST(SortedDistinctLines, NoLinesGiveNoOrder) {
    for (const std::size_t budget : kBudgets)
        EXPECT_TRUE(SortedDistinctLines(TextLines(), budget).empty());
}

} // namespace
} // namespace disc
