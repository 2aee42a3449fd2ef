#pragma once

// Reading the committed answers of Windows' word sort (tests/core/data, catalogue/data): text
// files of hex strings, '#' lines being comments.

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

} // namespace disc::test
