/*
 * Checks that the built-in Windows-1251 table equals ICU's and that Cyrillic round-trips, while
 * each character outside the code page encodes as "?".
 */
#include "catalogue/Cp1251.h"
#include "catalogue/Cp1251Icu.h"
#include "catalogue/Cp1251Table.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

TEST(Cp1251, TheProgramsTableIsIcusCodePage) {
    EXPECT_EQ(kCp1251Table, Cp1251TableFromIcu());
}

TEST(Cp1251, DecodesAndEncodesCyrillic) {
    const std::string bytes = "\xC8\xE3\xF0\xE0 \xA8\xB8 \xB9";
    EXPECT_EQ(Cp1251ToUtf8(bytes), "Игра Ёё №");
    EXPECT_EQ(Utf8ToCp1251("Игра Ёё №"), bytes);
    EXPECT_EQ(Utf8ToCp1251("日本"), "??");
}

} // namespace
} // namespace disc
