#pragma once

// Reading the committed answers of Windows' word sort (tests/catalogue/data, catalogue/data): text
// files of hex strings, '#' lines being comments; and holding an order to them.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace disc::test {

inline std::optional<std::string> FromHex(const std::string& hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string digits = hex.substr(i, 2);
        if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        bytes.push_back(static_cast<char>(std::stoi(digits, nullptr, 16)));
    }
    return bytes;
}

inline std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

// The file's lines that are not comments, each split at spaces; empty when it cannot be read.
inline std::vector<std::vector<std::string>> DataLines(const std::string& path) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string w; words >> w;)
            fields.push_back(w);
        lines.push_back(fields);
    }
    return lines;
}

// Where the answers are: tests/catalogue/data, and catalogue/data for the keys of single bytes.
inline const std::string kWordSortTestData = WORDSORT_TEST_DATA;
inline const std::string kWordSortCatalogueData = WORDSORT_CATALOGUE_DATA;

struct GoldenComparison {
    std::string a, b;
    char expected; // '<', '=' or '>'
    std::string source;
};

// Every byte against every byte: row a, column b of a 256 x 256 matrix.
inline void AddBytePairs(std::vector<GoldenComparison>& table) {
    const auto rows = DataLines(kWordSortTestData + "/wordsort-byte-pairs.txt");
    ASSERT_EQ(rows.size(), 256u);
    for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(rows[a].size(), 1u);
        ASSERT_EQ(rows[a][0].size(), 256u);
        for (int b = 0; b < 256; ++b)
            table.push_back({std::string(1, static_cast<char>(a)),
                             std::string(1, static_cast<char>(b)), rows[a][0][b], "byte pairs"});
    }
}

// Chains "text op text op text ...", texts in Windows' order: each neighbour pair, and the
// first against the last.
inline void AddChains(std::vector<GoldenComparison>& table) {
    const auto chains = DataLines(kWordSortTestData + "/wordsort-cases.txt");
    ASSERT_GT(chains.size(), 1000u);
    for (const auto& chain : chains) {
        ASSERT_EQ(chain.size() % 2, 1u);
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < chain.size(); i += 2) {
            const auto text = FromHex(chain[i]);
            ASSERT_TRUE(text) << chain[i];
            texts.push_back(*text);
        }
        char firstToLast = '=';
        for (std::size_t i = 1; i < texts.size(); ++i) {
            const char op = chain[2 * i - 1][0];
            ASSERT_TRUE(op == '<' || op == '=') << chain[2 * i - 1];
            table.push_back({texts[i - 1], texts[i], op, "cases"});
            if (op == '<')
                firstToLast = '<';
        }
        if (texts.size() > 2)
            table.push_back({texts.front(), texts.back(), firstToLast, "cases, first to last"});
    }
}

// Texts and the keys Windows gave them: each byte alone (the data the table is built from),
// then texts rich in marks, dashes and accents. Each row holds text and key in hex.
inline void AddKeys(std::vector<std::vector<std::string>>& rows) {
    rows = DataLines(kWordSortCatalogueData + "/wordsort-byte-keys.txt");
    ASSERT_EQ(rows.size(), 256u);
    const auto texts = DataLines(kWordSortTestData + "/wordsort-keys.txt");
    ASSERT_GT(texts.size(), 1000u);
    rows.insert(rows.end(), texts.begin(), texts.end());
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        ASSERT_TRUE(FromHex(row[0]) && FromHex(row[1])) << row[0];
    }
}

inline char Relation(int compared) {
    return compared < 0 ? '<' : compared == 0 ? '=' : '>';
}

inline char Reversed(char relation) {
    return relation == '<' ? '>' : relation == '>' ? '<' : '=';
}

// Holds `compare` to every recorded comparison, both ways round; reports at most 20 misses.
template <class Compare>
void ExpectGoldenOrder(const std::vector<GoldenComparison>& table, const char* who,
                       Compare compare) {
    int wrong = 0;
    for (const GoldenComparison& c : table) {
        const char forward = Relation(compare(c.a, c.b));
        const char backward = Relation(compare(c.b, c.a));
        if (forward != c.expected || backward != Reversed(c.expected)) {
            ADD_FAILURE() << c.source << ": " << ToHex(c.a) << " " << c.expected << " "
                          << ToHex(c.b) << ", but " << who << " says " << forward << " (and "
                          << backward << " the other way)";
            if (++wrong == 20)
                break;
        }
    }
}

// Holds `sortKey` to every recorded key; reports at most 20 misses.
template <class SortKey>
void ExpectGoldenKeys(const std::vector<std::vector<std::string>>& rows, const char* who,
                      SortKey sortKey) {
    int wrong = 0;
    for (const auto& row : rows) {
        const std::string text = *FromHex(row[0]);
        const std::string key = ToHex(sortKey(text));
        if (key != row[1]) {
            ADD_FAILURE() << ToHex(text) << ": Windows " << row[1] << ", " << who << " " << key;
            if (++wrong == 20)
                break;
        }
    }
}

// Catalogue lines of a Russian disc in UTF-8: as they stand in its files
// (wordsort-disc.txt), or as the catalogue sorts them (wordsort-disc-sorted.txt).
inline std::vector<std::string> Utf8Lines(const std::string& file) {
    std::vector<std::string> lines;
    std::ifstream in(kWordSortTestData + "/" + file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    }
    return lines;
}

} // namespace disc::test
