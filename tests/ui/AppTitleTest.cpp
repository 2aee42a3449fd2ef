#include "ui/AppTitle.h"
#include "browser/ErrorBoxText.h"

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

TEST(ErrorBoxText, AppendsAFullStopAfterHigherCharacters) {
    struct Case {
        const char* message;
        const char* text;
    } cases[] = {
        {"File not found", "File not found."},
        {"JPEG error #53", "JPEG error #53."},
        {"Done.", "Done."},
        {"Unknown picture file extension (.png)", "Unknown picture file extension (.png)"},
        {"Stop!", "Stop!"},
        {"", ""},
        {"\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0",
         "\xD0\x9E\xD1\x88\xD0\xB8\xD0\xB1\xD0\xBA\xD0\xB0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

} // namespace
} // namespace disc
