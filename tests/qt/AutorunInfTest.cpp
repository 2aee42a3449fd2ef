#include "qt/AutorunInf.h"
#include "qt/AppTitle.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>
#include <string>

namespace disc {
namespace {

using namespace std::string_literals;

// Windows' own way of writing the file: UTF-16, little-endian, with its byte-order mark.
std::string Utf16Le(std::u16string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

std::string Utf16Be(std::u16string_view text) {
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<char>(unit >> 8));
        bytes.push_back(static_cast<char>(unit & 0xFF));
    }
    return bytes;
}

TEST(AutorunInf, NamesTheProgramOfTheOpenKey) {
    const std::optional<std::string> none;
    struct Case {
        std::string file;
        std::optional<std::string> program;
    } cases[] = {
        {"[autorun]\r\nopen=MOBISOFT.EXE\r\nicon=MOBISOFT.EXE,0\r\n", "MOBISOFT.EXE"},
        {"[AutoRun]\nOPEN = autorun.exe \n", "autorun.exe"},
        {"  [ autorun ] ; comment\n\topen\t=\tStart.exe", "Start.exe"},
        {"[autorun]\ropen=Mac.exe\r", "Mac.exe"}, // lone CRs end lines too
        // Folders stay for the title rule to drop; arguments and quotes go.
        {"[autorun]\nopen=Setup\\Bin\\Disc.exe /auto -x\n", "Setup\\Bin\\Disc.exe"},
        {"[autorun]\nopen=\"Program Files\\My Disc.exe\" /s\n", "Program Files\\My Disc.exe"},
        {"[autorun]\nopen=\"Unclosed quote.exe\n", "Unclosed quote.exe"},
        {"[autorun]\nopen=My Disc.exe\n", "My"},
        // A drive's letter goes, with or without a folder after it.
        {"[autorun]\r\nopen=C:SETUP.EXE\r\n", "SETUP.EXE"},
        {"[autorun]\r\nopen=d:\\Setup\\Disc.exe /x\r\n", "\\Setup\\Disc.exe"},
        {"[autorun]\r\nopen=\"E:Mobi Soft.exe\"\r\n", "Mobi Soft.exe"},
        {"[autorun]\r\nopen=C:\r\n", none},
        {"[autorun]\r\nopen=1:Odd.exe\r\n", "1:Odd.exe"}, // no drive's letter
        // The first section and key count.
        {"[autorun]\nopen=First.exe\nopen=Second.exe\n", "First.exe"},
        {"[other]\nopen=Other.exe\n[autorun]\nopen=Disc.exe\n", "Disc.exe"},
        {"[autorun]\nicon=a.ico\n[autorun.amd64]\nopen=Wide.exe\n", none},
        {"[autorun]\nlabel=x\n[autorun]\nopen=Later.exe\n", none},
        // Byte-order marks, and Windows-1251 without one, as Windows reads the file:
        // "\xC4\xC8\xD1\xCA" is "ДИСК"; the bytes of "П№1" and "ГЁ" are also UTF-8's "Ϲ1" and
        // "è", and UTF-8's "ДИСК" without its mark reads as Windows-1251.
        {"\xEF\xBB\xBF[autorun]\nopen=Utf8.exe\n", "Utf8.exe"},
        {"\xEF\xBB\xBF[autorun]\nopen=ДИСК.EXE\n", "ДИСК.EXE"},
        {"[autorun]\nopen=\xC4\xC8\xD1\xCA.EXE\n", "ДИСК.EXE"},
        {"[autorun]\r\nopen=\xCF\xB9\x31.EXE\r\n", "П№1.EXE"},
        {"[autorun]\r\nopen=\xD2\x96\x33\x34.EXE\r\n", "Т–34.EXE"},
        {"[autorun]\r\nopen=\xC3\xA8.EXE\r\n", "ГЁ.EXE"},
        {"[autorun]\r\nopen=ДИСК.EXE\r\n", "Р”Р\u0098РЎРљ.EXE"},
        {Utf16Le(u"[autorun]\r\nopen=ДИСК.EXE\r\n"), "ДИСК.EXE"},
        {Utf16Be(u"[autorun]\r\nopen=Big.exe\r\n"), "Big.exe"},
        {Utf16Le(u"[autorun]\r\nopen=\xD800x.exe\r\n"), "\xEF\xBF\xBDx.exe"}, // a lone surrogate
        {Utf16Le(u"[autorun]\r\nopen=Odd.exe") + "\x01", "Odd.exe"},          // half a character
        // Nothing to name: no section, no key, no program, a folder, a comment.
        {"", none},
        {"open=NoSection.exe\n", none},
        {"[autorun]\nicon=disc.ico\n", none},
        {"[autorun]\nopen=\n", none},
        {"[autorun]\nopen=   \n", none},
        {"[autorun]\nopen=\"\" /x\n", none},
        {"[autorun]\nopen=Setup\\\n", none},
        {"[autorun]\n;open=Commented.exe\n", none},
        {"[autorun]\nopen\n", none},
        {"[autorunx]\nopen=Near.exe\n", none},
        // The system reads a path only up to a NUL.
        {"[autorun]\nopen=Nul.exe\0tail\n"s, "Nul.exe"},
        {"[autorun]\nopen=\0Nul.exe\n"s, none},
        // UTF-16 without its mark reads as bytes with NULs between: no section is found.
        {Utf16Le(u"[autorun]\r\nopen=NoMark.exe\r\n").substr(2), none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AutorunProgram(c.file), c.program) << c.file;
}

class DiscAutorunTest : public testing::Test {
  protected:
    std::optional<std::string> Program() const { return DiscAutorunProgram(disc_.path()); }
    test::TempDir disc_;
};

TEST_F(DiscAutorunTest, IsFoundInAnyLetterCase) {
    disc_.Write("AUTORUN.INF", "[autorun]\r\nopen=MOBISOFT.EXE\r\n");
    EXPECT_EQ(Program(), "MOBISOFT.EXE");
}

TEST_F(DiscAutorunTest, AnythingButAPlainFileNamesNothing) {
    std::filesystem::create_directories(disc_.path() / "autorun.inf" / "open=Folder.exe");
    EXPECT_EQ(Program(), std::nullopt);
    std::filesystem::remove_all(disc_.path() / "autorun.inf");

    // A FIFO must not hold up the start: no writer ever comes.
    ASSERT_EQ(::mkfifo((disc_.path() / "autorun.inf").c_str(), 0644), 0);
    EXPECT_EQ(Program(), std::nullopt);
    std::filesystem::remove(disc_.path() / "autorun.inf");

    std::filesystem::create_symlink("/dev/zero", disc_.path() / "autorun.inf");
    EXPECT_EQ(Program(), std::nullopt);
}

TEST_F(DiscAutorunTest, OnlyTheStartOfAHugeFileIsRead) {
    const std::string section = "[autorun]\r\nopen=Early.exe\r\n";
    const std::string junk(10 << 20, 'x');
    disc_.Write("autorun.inf", section + junk);
    EXPECT_EQ(Program(), "Early.exe");

    disc_.Write("autorun.inf", junk + "\r\n" + section);
    EXPECT_EQ(Program(), std::nullopt);

    // A line cut at the limit is not taken for a whole one; the line before it is.
    const std::string head = "[autorun]\nopen=";
    const std::string filler(kAutorunInfReadLimit - head.size() - 4, 'x');
    disc_.Write("autorun.inf", head + filler + "Cut.exe\n");
    EXPECT_EQ(Program(), std::nullopt);
    const std::string before = "[autorun]\nopen=Whole.exe\n;";
    disc_.Write("autorun.inf",
                before + std::string(kAutorunInfReadLimit - before.size(), 'x') + "\nopen=y\n");
    EXPECT_EQ(Program(), "Whole.exe");
}

TEST_F(DiscAutorunTest, TitlesTheInstalledProgramAsTheDiscsOwn) {
    const char* installed = "/usr/lib/disc-browser/disc-browser";
    struct Case {
        const char* file; // nullptr: no autorun.inf
        const char* title;
    } cases[] = {
        {nullptr, "disc-browser"},
        {"[autorun]\r\nopen=MOBISOFT.EXE\r\n", "Mobisoft"},
        {"[autorun]\r\nopen=setup\\bin\\Disc.Start.exe /x\r\n", "Disc"},
        {"[autorun]\r\nopen=\xC4\xC8\xD1\xCA.EXE\r\n", "Диск"},
        {"[autorun]\r\nopen=\xCF\xB9\x31.EXE\r\n", "П№1"},
        {"[autorun]\r\nopen=\xD2\x96\x33\x34.EXE\r\n", "Т–34"},
        {"[autorun]\r\nopen=\xC3\xA8.EXE\r\n", "Гё"},
        {"[autorun]\r\nopen=C:SETUP.EXE\r\n", "Setup"},
        {"[autorun]\r\nicon=disc.ico\r\n", "disc-browser"},
        {"[autorun]\r\nopen=.hidden\r\n", "disc-browser"}, // a name that gives no title
        {"\xFF\xFE\x01", "disc-browser"},                  // a byte-order mark and half a character
    };
    for (const auto& c : cases) {
        std::filesystem::remove(disc_.path() / "autorun.inf");
        if (c.file)
            disc_.Write("autorun.inf", c.file);
        EXPECT_EQ(AppTitleForDisc(disc_.path(), installed), c.title) << (c.file ? c.file : "");
    }
}

} // namespace
} // namespace disc
