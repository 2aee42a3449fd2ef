// Build-time tool: writes ICU's Windows-1251 code page as a C++ table, so the program decodes
// catalogue text without loading ICU's converter data.
//   make_cp1251_table <output.cpp>
#include "text/Cp1251Icu.h"

#include <cstdio>
#include <fstream>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cp1251_table <output.cpp>\n");
        return 2;
    }
    const auto table = disc::Cp1251TableFromIcu();
    std::ofstream out(argv[1]);
    out << "// Made by make_cp1251_table from ICU's windows-1251 converter. Do not edit.\n"
           "#include \"text/Cp1251Table.h\"\n\nnamespace disc {\n\n"
           "const std::array<char16_t, 256> kCp1251Table{{\n";
    for (size_t i = 0; i < table.size(); ++i) {
        char cell[16];
        std::snprintf(cell, sizeof cell, "0x%04X,", static_cast<unsigned>(table[i]));
        out << (i % 8 == 0 ? "    " : " ") << cell << (i % 8 == 7 ? "\n" : "");
    }
    out << "}};\n\n} // namespace disc\n";
    return out ? 0 : 1;
}
