/*
 * Tests ResolveDiscPath and DiscFileExists on a temporary disc tree. Windows-style catalogue paths
 * in Windows-1251 are mapped onto real entries whatever their case.
 */
#include "DiscPath.h"
#include "Cp1251.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace disc {
namespace {

class DiscPathTest : public testing::Test {
  protected:
    // The names mix case, Cyrillic and spaces. Data/Video is created directly because Write only
    // makes folders on the way to a file.
    void SetUp() override {
        disc_.Write("Data/Java/Data/chess/pic1.jpg", "j");
        disc_.Write("Data/Soft/Игры/Resize of foto.jpg", "j");
        disc_.Write("Data/MIDI/classical midis/Bach/foto.jpg", "j");
        std::filesystem::create_directories(disc_.path() / "Data/Video");
    }
    std::string Resolve(const std::string& utf8WindowsPath) const {
        // Paths go through Utf8ToCp1251 first, as the catalogue stores them that way, and the
        // result is made relative so it can be compared as text.
        const auto p = ResolveDiscPath(disc_.path(), Utf8ToCp1251(utf8WindowsPath));
        return p.lexically_relative(disc_.path()).string();
    }
    test::TempDir disc_;
};

// Components match without regard to case, and either separator works. Doubled separators
// collapse, a trailing separator is kept, and components that match nothing stay as written.
TEST_F(DiscPathTest, ResolvesNamesWithoutRegardToCase) {
    struct Case {
        const char* windowsPath;
        const char* resolved;
    } cases[] = {
        {".\\Data\\Java\\Data\\Chess\\pic1.jpg", "Data/Java/Data/chess/pic1.jpg"},
        {".\\DATA\\JAVA\\DATA\\CHESS\\PIC1.JPG", "Data/Java/Data/chess/pic1.jpg"},
        {".\\Data\\Soft\\иГРЫ\\resize OF FOTO.jpg", "Data/Soft/Игры/Resize of foto.jpg"},
        {".\\Data\\\\MIDI\\classical midis\\\\Bach\\foto.jpg",
         "Data/MIDI/classical midis/Bach/foto.jpg"},
        {"./Data/midi/Classical MIDIs/bach/FOTO.JPG", "Data/MIDI/classical midis/Bach/foto.jpg"},
        {".\\Data\\Video\\", "Data/Video/"},
        {".\\data\\video\\", "Data/Video/"},
        {".\\Data\\Missing\\Thing.exe", "Data/Missing/Thing.exe"},
        {".\\Data\\Soft\\", "Data/Soft/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Resolve(c.windowsPath), c.resolved) << c.windowsPath;
}

// Only a file counts: a folder, a missing file and an empty path all give false.
TEST_F(DiscPathTest, FileExistenceIsForFilesNotFolders) {
    EXPECT_TRUE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\CHESS\\pic1.jpg"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\chess"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\chess\\nothing.jpg"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ""));
}

// Each fragment must come back unchanged as the last component under Data/Soft, never split at
// spaces, quotes, ";" or a newline.
TEST_F(DiscPathTest, HostileFragmentsStayOneLiteralPath) {
    const std::string fragments[] = {"a b", "q\"uote", "$(touch x)", "x;y", "-rf", "new\nline"};
    for (const auto& f : fragments) {
        const auto p = ResolveDiscPath(disc_.path(), std::string(".\\Data\\Soft\\").append(f));
        EXPECT_EQ(p.filename().string(), f);
        EXPECT_EQ(p.parent_path(), disc_.path() / "Data/Soft");
    }
}

} // namespace
} // namespace disc
