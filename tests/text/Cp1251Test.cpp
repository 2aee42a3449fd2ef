#include "text/Cp1251.h"
#include "text/Cp1251Table.h"
#ifndef _WIN32
#include "text/Cp1251Icu.h"
#endif

#include <gtest/gtest.h>

namespace disc {
namespace {

#ifdef _WIN32
// Windows' own code page reads every byte as the Linux build's table (ICU's) does, so both
// programs turn catalogue names into the same file names.
TEST(Cp1251, WindowsCodePageIsTheLinuxBuildsTable) {
    for (int b = 0; b < 256; ++b) {
        const std::u16string text = Cp1251ToUtf16(std::string(1, static_cast<char>(b)));
        ASSERT_EQ(text.size(), 1u) << b;
        EXPECT_EQ(static_cast<int>(text[0]), static_cast<int>(kCp1251Table[b])) << "byte " << b;
    }
}
#else
TEST(Cp1251, TheProgramsTableIsIcusCodePage) {
    EXPECT_EQ(kCp1251Table, Cp1251TableFromIcu());
}
#endif

TEST(Cp1251, DecodesAndEncodesCyrillic) {
    const std::string bytes = "\xC8\xE3\xF0\xE0 \xA8\xB8 \xB9";
    EXPECT_EQ(Cp1251ToUtf8(bytes), "Игра Ёё №");
    EXPECT_EQ(Utf8ToCp1251("Игра Ёё №"), bytes);
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
}

} // namespace
} // namespace disc
