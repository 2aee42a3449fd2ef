#include "qt/AppTitle.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

TEST(AppTitle, ComesFromTheExecutableName) {
    struct Case {
        const char* path;
        const char* title;
    } cases[] = {
        {"D:\\SETUP.EXE", "Setup"},
        {"C:\\Disc\\Start.Menu.exe", "Start"},
        {"/media/cdrom/autorun", "autorun"},
        {"/opt/x/aUTORUN.bin", "autorun"},
        {"Plain.sh", "Plain"},
        {"", ""},
        {"/dir.d/.hidden", ""},
        // Letters past the first are lowered beyond ASCII; the first stays as written.
        {"D:\\ДИСК.EXE", "Диск"},
        {"/media/ЁЖИК.exe", "Ёжик"},
        {"/x/ÉCOLE_É", "École_é"},
        {"/x/дИСК", "диск"},
        {"/x/𐐀𐐀.exe", "𐐀𐐨"}, // beyond the 16-bit range too
        // Not UTF-8: the bytes are Windows-1251, "\xC4\xC8\xD1\xCA" is "ДИСК".
        {"D:\\\xC4\xC8\xD1\xCA.EXE", "Диск"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AppTitleFromExecutable(c.path), c.title) << c.path;
}

} // namespace
} // namespace disc
