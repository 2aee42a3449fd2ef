// Asks Windows how the user's locale sorts Windows-1251 text, for the tables and golden data
// of the catalogue order. Built with MinGW and run under Wine by run.sh; not part of the program.
//
//   oracle keys     < lines of hex strings        -> hex
//   LCMapStringA(LCMAP_SORTKEY|NORM_IGNORECASE) oracle compare  < lines "hexA hexB"           ->
//   "<", "=" or ">" from CompareStringA(NORM_IGNORECASE)
//
// Strings travel as hex so that every byte, line ends and NUL included, can be asked about.
// The program first proves that the user's locale is Russian with code page 1251, and refuses
// to answer otherwise.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string ToHex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex.push_back(digits[c >> 4]);
        hex.push_back(digits[c & 15]);
    }
    return hex;
}

std::string SortKey(const std::string& text) {
    const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
    const int length = static_cast<int>(text.size());
    const int size = LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), length, nullptr, 0);
    std::string key(static_cast<std::size_t>(size), '\0');
    LCMapStringA(LOCALE_USER_DEFAULT, flags, text.data(), length, key.data(), size);
    // The key ends with a NUL that is not part of it.
    if (!key.empty() && key.back() == '\0')
        key.pop_back();
    return key;
}

char Compare(const std::string& a, const std::string& b) {
    switch (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                           static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()))) {
    case CSTR_LESS_THAN:
        return '<';
    case CSTR_EQUAL:
        return '=';
    case CSTR_GREATER_THAN:
        return '>';
    default:
        return '?';
    }
}

} // namespace

int main(int argc, char** argv) {
    const LCID lcid = GetUserDefaultLCID();
    const UINT acp = GetACP();
    std::fprintf(stderr, "GetUserDefaultLCID()=0x%lx GetACP()=%u\n",
                 static_cast<unsigned long>(lcid), acp);
    if (lcid != 0x419 || acp != 1251) {
        std::fprintf(stderr, "not a Russian locale with code page 1251: no answers\n");
        return 2;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    std::string line;
    if (mode == "keys") {
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::cout << ToHex(SortKey(FromHex(line))) << '\n';
        }
    } else if (mode == "compare") {
        while (std::getline(std::cin, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::size_t space = line.find(' ');
            if (space == std::string::npos) {
                std::fprintf(stderr, "expected \"hexA hexB\": %s\n", line.c_str());
                return 1;
            }
            std::cout << Compare(FromHex(line.substr(0, space)), FromHex(line.substr(space + 1)))
                      << '\n';
        }
    } else {
        std::fprintf(stderr, "usage: oracle keys|compare < input\n");
        return 1;
    }
    return 0;
}
