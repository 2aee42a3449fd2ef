#include "files/DiscPath.h"
#include "errors/SystemErrorText.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#ifdef _WIN32
#include "text/WideText.h"

#include <windows.h>
#else
#include "files/DiscFolders.h"

#include <thread>
#endif

namespace disc {
namespace {

// `path` below `root` as UTF-8 text with "/" separators.
std::string RelativeText(const std::filesystem::path& path, const std::filesystem::path& root) {
#ifdef _WIN32
    // The text after the root's: lexically_relative takes quadratic time in MinGW's library,
    // which a path of 100,000 names makes minutes.
    std::wstring text = path.native();
    if (text.starts_with(root.native()))
        text.erase(0, root.native().size() + 1);
    std::replace(text.begin(), text.end(), L'\\', L'/');
    return PathText(text);
#else
    return PathText(path.lexically_relative(root));
#endif
}

// On Linux the resolved path is spelled as the names on disc are. Windows matches names
// without regard to case itself, so there the path keeps the catalogue's spelling and only
// has to name the same file (or equally none).
void ExpectResolved(const std::filesystem::path& root, const std::filesystem::path& resolved,
                    const std::string& expected, const std::string& windowsPath) {
    const std::string text = RelativeText(resolved, root);
#ifdef _WIN32
    const std::wstring a = BytesToWide(text, kCodePageUtf8);
    const std::wstring b = BytesToWide(expected, kCodePageUtf8);
    EXPECT_EQ(::CompareStringOrdinal(a.data(), int(a.size()), b.data(), int(b.size()), TRUE),
              CSTR_EQUAL)
        << windowsPath << ": " << text << ", not " << expected;
    std::error_code ec;
    EXPECT_EQ(std::filesystem::exists(resolved, ec),
              std::filesystem::exists(root / std::u8string(expected.begin(), expected.end()), ec))
        << windowsPath;
#else
    EXPECT_EQ(text, expected) << windowsPath;
#endif
}

class DiscPathTest : public testing::Test {
  protected:
    void SetUp() override {
        disc_.Write("Data/Java/Data/chess/pic1.jpg", "j");
        disc_.Write("Data/Soft/Игры/Resize of foto.jpg", "j");
        disc_.Write("Data/MIDI/classical midis/Bach/foto.jpg", "j");
        std::filesystem::create_directories(disc_.path() / "Data/Video");
    }
    void ExpectResolves(const std::string& utf8WindowsPath, const std::string& expected) const {
        const auto p = ResolveDiscPath(disc_.path(), Utf8ToCp1251(utf8WindowsPath));
        ExpectResolved(disc_.path(), p, expected, utf8WindowsPath);
    }
    test::TempDir disc_;
};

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
        // ".." takes back the name before it, as Windows does, even one that is not there
        {".\\Data\\Missing\\..\\Soft\\иГРЫ\\", "Data/Soft/Игры/"},
        {".\\Data\\Soft\\..\\..\\data\\VIDEO", "Data/Video"},
        {".\\Data\\Java\\Data\\chess\\pic1.jpg\\..\\PIC1.JPG", "Data/Java/Data/chess/pic1.jpg"},
        {".\\Data\\Missing\\Deeper\\..\\..\\video", "Data/Video"},
        // above the disc folder it climbs beside and above it
        {"..\\Beside\\x", "../Beside/x"},
        {".\\Data\\..\\..\\x\\..\\y", "../y"},
    };
    for (const auto& c : cases)
        ExpectResolves(c.windowsPath, c.resolved);
}

// A disc copied into a folder: ".." climbs above it through the folders that hold it.
TEST(DiscPathRoot, ClimbsAboveADiscCopiedIntoAFolder) {
    const test::TempDir parent;
    const std::filesystem::path root = parent.path() / "Discs/Mobile/Disc";
    std::filesystem::create_directories(root);
    std::ofstream(parent.path() / "y.txt") << "y";
    const std::filesystem::path resolved = ResolveDiscPath(root, ".\\Data\\..\\..\\..\\..\\y.txt");
    ExpectResolved(root, resolved, "../../../y.txt", "..\\..\\..\\y.txt");
    EXPECT_TRUE(DiscFileExists(root, "..\\..\\..\\Y.TXT"));
}

// Windows drops a name's trailing dots and spaces: an item "Chess." or "Chess " is the folder
// Chess, for its pictures and when it is opened.
TEST_F(DiscPathTest, NamesLoseTrailingDotsAndSpacesAsOnWindows) {
    struct Case {
        const char* windowsPath;
        const char* resolved;
    } cases[] = {
        {".\\Data\\Java\\Data\\chess.\\pic1.jpg", "Data/Java/Data/chess/pic1.jpg"},
        {".\\Data\\Java\\Data\\chess \\pic1.jpg", "Data/Java/Data/chess/pic1.jpg"},
        {".\\Data\\Java\\Data\\CHESS. .\\PIC1.JPG. ", "Data/Java/Data/chess/pic1.jpg"},
        {".\\Data\\Video. ", "Data/Video"},
        {".\\Data\\Video.\\", "Data/Video/"},
    };
    for (const auto& c : cases)
        ExpectResolves(c.windowsPath, c.resolved);
    EXPECT_TRUE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\Chess \\pic1.jpg"));
    EXPECT_TRUE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\chess.\\pic1.jpg."));
}

TEST_F(DiscPathTest, FileExistenceIsForFilesNotFolders) {
    EXPECT_TRUE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\CHESS\\pic1.jpg"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\chess"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ".\\Data\\Java\\Data\\chess\\nothing.jpg"));
    EXPECT_FALSE(DiscFileExists(disc_.path(), ""));
}

TEST_F(DiscPathTest, HostileFragmentsStayOneLiteralPath) {
    const std::string fragments[] = {"a b", "q\"uote", "$(touch x)", "x;y", "-rf", "new\nline"};
    for (const auto& f : fragments) {
        const auto p = ResolveDiscPath(disc_.path(), std::string(".\\Data\\Soft\\").append(f));
        EXPECT_EQ(p.filename().string(), f);
        EXPECT_EQ(p.parent_path(), disc_.path() / "Data/Soft");
    }
}

#ifndef _WIN32
// Only Linux names are bytes.
TEST_F(DiscPathTest, NamesStoredInWindows1251AreMatchedAndKeptAsOnDisc) {
    // "Шахматы" as an old system wrote it, and three spellings of "Ёж" side by side.
    const std::string chess = Utf8ToCp1251("Шахматы");
    disc_.Write("Data/Soft/" + chess + "/Resize of foto.jpg", "j");
    disc_.Write("Data/Pair/" + Utf8ToCp1251("Ёж"), "j");
    disc_.Write("Data/Pair/" + Utf8ToCp1251("ёж"), "j");
    disc_.Write("Data/Pair/Ёж", "j");
    // "Т–34" in Windows-1251, whose bytes D2 96 33 34 are also UTF-8 (for "Җ34").
    const std::string tank = Utf8ToCp1251("Т–34");
    ASSERT_EQ(tank, "\xD2\x96\x33\x34");
    disc_.Write("Data/Tanks/" + tank + "/foto.jpg", "j");
    struct Case {
        const char* windowsPath;
        std::string resolved;
    } cases[] = {
        {".\\Data\\Soft\\Шахматы\\Resize of foto.jpg",
         "Data/Soft/" + chess + "/Resize of foto.jpg"},
        {".\\DATA\\SOFT\\шахматы\\RESIZE OF FOTO.JPG",
         "Data/Soft/" + chess + "/Resize of foto.jpg"},
        {".\\Data\\Soft\\ШАХМАТЫ\\", "Data/Soft/" + chess + "/"},
        // the exact UTF-8 spelling first, then the exact Windows-1251 one, then the first in
        // byte order of the names equal without regard to case
        {".\\Data\\Pair\\Ёж", "Data/Pair/Ёж"},
        {".\\Data\\Pair\\ёж", "Data/Pair/" + Utf8ToCp1251("ёж")},
        {".\\Data\\Pair\\ЁЖ", "Data/Pair/" + Utf8ToCp1251("Ёж")},
        // the catalogue's own bytes, whatever else they might read as
        {".\\Data\\TANKS\\Т–34\\foto.jpg", "Data/Tanks/" + tank + "/foto.jpg"},
    };
    // Listed, and looked up name by name as a folder too large to list is.
    DiscFolders listed;
    DiscFolders nameByName(0);
    for (DiscFolders* folders : {&listed, &nameByName}) {
        for (const auto& c : cases) {
            const auto p = ResolveDiscPath(*folders, disc_.path(), Utf8ToCp1251(c.windowsPath));
            EXPECT_EQ(p.lexically_relative(disc_.path()).string(), c.resolved) << c.windowsPath;
        }
    }
    EXPECT_TRUE(
        DiscFileExists(disc_.path(), Utf8ToCp1251(".\\Data\\Soft\\шахматы\\Resize of foto.jpg")));
    EXPECT_TRUE(DiscFileExists(disc_.path(), Utf8ToCp1251(".\\Data\\Tanks\\Т–34\\foto.jpg")));
}

// Linux names may end in dots and spaces: such a name on disc is taken first, as written (in
// any letter case), listed or looked up name by name; a name of dots alone stays as it is.
TEST_F(DiscPathTest, ANameEndingInADotOnDiscIsTakenFirst) {
    disc_.Write("Data/Dots/Game./foto.jpg", "j");
    disc_.Write("Data/Dots/Game/other.jpg", "j");
    disc_.Write("Data/Dots/.../x", "j");
    struct Case {
        const char* windowsPath;
        const char* resolved;
    } cases[] = {
        {".\\Data\\Dots\\Game.\\foto.jpg", "Data/Dots/Game./foto.jpg"},
        {".\\Data\\Dots\\GAME.\\foto.jpg", "Data/Dots/Game./foto.jpg"},
        {".\\Data\\Dots\\Game \\other.jpg", "Data/Dots/Game/other.jpg"},
        {".\\Data\\Dots\\Game..\\other.jpg", "Data/Dots/Game/other.jpg"},
        {".\\Data\\Dots\\...\\x", "Data/Dots/.../x"},
    };
    DiscFolders listed;
    DiscFolders nameByName(0);
    for (DiscFolders* folders : {&listed, &nameByName}) {
        for (const auto& c : cases) {
            const auto p = ResolveDiscPath(*folders, disc_.path(), c.windowsPath);
            EXPECT_EQ(p.lexically_relative(disc_.path()).string(), c.resolved) << c.windowsPath;
        }
    }
}

// ".." stops at the root of the file system the disc is on, as on Windows at a drive's root: a
// disc mounted at /media/USER/LABEL is such a root (as /proc is), and so is the system's own.
TEST(DiscPathRoot, StopsAtTheRootOfTheDiscsFileSystem) {
    struct Case {
        const char* root;
        const char* windowsPath;
        const char* resolved;
    } cases[] = {
        {"/proc", "..\\..\\..\\windows\\notepad.exe", "/proc/windows/notepad.exe"},
        {"/proc", ".\\Data\\..\\..\\version", "/proc/version"},
        {"/proc/sys", "..\\..\\..\\version", "/proc/sys/../version"},
        {"/", "..\\etc\\..\\..\\x", "/x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveDiscPath(c.root, c.windowsPath).string(), c.resolved)
            << c.root << " " << c.windowsPath;
    EXPECT_TRUE(DiscFileExists("/proc", "..\\..\\VERSION"));
}

TEST(DiscPathRoot, AFolderNotInUtf8KeepsItsBytes) {
    const test::TempDir parent;
    const std::filesystem::path root = parent.path() / "\xC4\xE8\xF1\xEA"; // "Диск" in Windows-1251
    std::filesystem::create_directories(root / "Data/Soft/Chess");
    std::ofstream(root / "Data/Soft/Chess/foto.jpg") << "j";
    const auto file = FindDiscFile(root, ".\\data\\soft\\CHESS\\FOTO.JPG");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->native(), root.native() + "/Data/Soft/Chess/foto.jpg");
}
#else
// Names reach Windows' wide functions whatever the code page of the system.
TEST(DiscPathRoot, ACyrillicFolderIsFound) {
    const test::TempDir parent;
    const std::filesystem::path root = parent.path() / u8"Диск";
    std::filesystem::create_directories(root / u8"Data/Игры");
    std::ofstream(root / u8"Data/Игры/Фото.jpg") << "j";
    const auto file = FindDiscFile(root, Utf8ToCp1251(".\\data\\ИГРЫ\\фото.JPG"));
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->native(), root.native() + L"\\data\\ИГРЫ\\фото.JPG");
}
#endif

TEST_F(DiscPathTest, APathWithANulNamesNoFile) {
    // "fr" exists: the system's calls would stop at the NUL and find it.
    disc_.Write("Data/Soft/fr", "j");
    const std::string cut(".\\Data\\Soft\\fr\0ag", 17);
    EXPECT_FALSE(CanNameAFile(cut));
    EXPECT_FALSE(FindDiscFile(disc_.path(), cut).has_value());
    EXPECT_FALSE(DiscFileExists(disc_.path(), std::string(".\\Data\\Soft\\fr\0", 15)));
    EXPECT_TRUE(CanNameAFile(".\\Data\\Soft\\fr"));
    EXPECT_TRUE(DiscFileExists(disc_.path(), ".\\Data\\Soft\\FR"));
#ifndef _WIN32
    // Names below one with a NUL are not looked up where the system would stop reading.
    const std::string below(".\\Data\\Soft\\\0x\\FR", 17);
    DiscFolders nameByName(0);
    for (DiscFolders* folders : {&DiscFolders::Shared(), &nameByName})
        EXPECT_EQ(ResolveDiscPath(*folders, disc_.path(), below).filename(), "FR");
#endif
}

TEST_F(DiscPathTest, LongFragmentsResolveWholly) {
    // 100,000 short names below a missing one, and 50,000 trips into a folder and out again.
    std::string many = ".\\Data\\Soft\\Nothing";
    std::string expected = "Data/Soft/Nothing";
    for (int i = 0; i < 100000; ++i) {
        const char name[] = {static_cast<char>('a' + i % 26), '\0'};
        many.append("\\").append(name);
        expected.append("/").append(name);
    }
    ExpectResolves(many, expected);

    std::string trips = ".\\";
    for (int i = 0; i < 50000; ++i)
        trips += "DATA\\..\\";
    ExpectResolves(trips + "data\\video\\", "Data/Video/");
}

#ifndef _WIN32
// Only Linux lists folders: Windows matches names itself.
TEST_F(DiscPathTest, FolderListingsAreReadOnceAndBoundedInMemory) {
    const std::string paths[] = {".\\DATA\\JAVA\\DATA\\CHESS\\PIC1.JPG",
                                 ".\\data\\soft\\ИГРЫ\\resize of foto.jpg",
                                 ".\\Data\\midi\\CLASSICAL MIDIS\\bach\\Foto.jpg"};
    const std::string expected[] = {"Data/Java/Data/chess/pic1.jpg",
                                    "Data/Soft/Игры/Resize of foto.jpg",
                                    "Data/MIDI/classical midis/Bach/foto.jpg"};
    const auto resolveAll = [&](DiscFolders& folders) {
        for (size_t i = 0; i < std::size(paths); ++i) {
            const auto p = ResolveDiscPath(folders, disc_.path(), Utf8ToCp1251(paths[i]));
            EXPECT_EQ(RelativeText(p, disc_.path()), expected[i]) << paths[i];
        }
    };

    DiscFolders remembering;
    resolveAll(remembering);
    const size_t read = remembering.FoldersRead();
    EXPECT_EQ(read, 10u); // every folder on the three paths once, the root and "Data" shared
    resolveAll(remembering);
    EXPECT_EQ(remembering.FoldersRead(), read);

    // With room for about one listing, the oldest go and are read again when needed.
    DiscFolders small(600);
    for (int round = 0; round < 3; ++round) {
        resolveAll(small);
        EXPECT_LE(small.Bytes(), 600u);
    }
    EXPECT_GT(small.FoldersRead(), read);

    DiscFolders none(0);
    resolveAll(none);
    EXPECT_EQ(none.Bytes(), 0u);
}

// `count` files in `folder`, each named `stem` (UTF-8) and its number.
void WriteManyNames(const std::filesystem::path& folder, const std::string& stem, int count) {
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i)
        std::ofstream(folder / (stem + std::to_string(i))).put('x');
}

TEST_F(DiscPathTest, AFolderReachedAgainThroughALinkIsOneListing) {
    // A link to "." in a folder of long names, taken again and again: "s\s\…\s\Chess".
    const auto soft = disc_.path() / "Data/Soft";
    WriteManyNames(soft, std::string(200, 'N'), 300);
    std::filesystem::create_directory_symlink(".", soft / "s");
    disc_.Write("Data/Soft/Chess/foto.jpg", "j");
    const size_t softBytes = [&] {
        DiscFolders alone;
        ResolveDiscPath(alone, soft, "x");
        return alone.Bytes();
    }();
    for (const int links : {1, 40}) {
        std::string path = ".\\Data\\Soft\\";
        std::string expected = "Data/Soft/";
        for (int i = 0; i < links; ++i) {
            path += "S\\";
            expected += "s/";
        }
        // Listed once, and kept within a budget with room for one listing of that folder; and
        // with less room than that, looked up name by name.
        for (const size_t budget : {2 * softBytes, softBytes / 2}) {
            DiscFolders folders(budget);
            const auto p = ResolveDiscPath(folders, disc_.path(), path + "CHESS\\FOTO.JPG");
            EXPECT_EQ(p.lexically_relative(disc_.path()).string(), expected + "Chess/foto.jpg");
            // the disc folder, "Data", "Soft" and "Chess"; when "Soft" is too large to hold,
            // once more for each of "S" and "CHESS", found only without regard to case
            EXPECT_LE(folders.FoldersRead(), budget > softBytes ? 4u : 6u)
                << links << " links, budget " << budget;
            EXPECT_LE(folders.Bytes(), budget);
        }
    }
}

TEST_F(DiscPathTest, AFolderTooLargeToListIsNotReadAgainForEachLookUp) {
    // 1,000 names of 100 letters: more than the budget below can hold as a listing.
    const auto soft = disc_.path() / "Data/Soft";
    WriteManyNames(soft, std::string(100, 'L'), 1000);
    disc_.Write("Data/Soft/Chess/foto.jpg", "j");
    DiscFolders folders(80 << 10);
    struct Case {
        const char* windowsPath;
        const char* resolved;
    } cases[] = {
        {".\\Data\\Soft\\Chess\\foto.jpg", "Data/Soft/Chess/foto.jpg"},
        {".\\Data\\Soft\\CHESS\\foto.jpg", "Data/Soft/Chess/foto.jpg"},
        {".\\Data\\Soft\\Nothing\\foto.jpg", "Data/Soft/Nothing/foto.jpg"},
        {".\\Data\\Soft\\nothing\\foto.jpg", "Data/Soft/nothing/foto.jpg"},
    };
    size_t readAtFirst = 0;
    for (int round = 0; round < 20; ++round) {
        for (const auto& c : cases) {
            const auto p = ResolveDiscPath(folders, disc_.path(), c.windowsPath);
            EXPECT_EQ(p.lexically_relative(disc_.path()).string(), c.resolved) << c.windowsPath;
        }
        if (round == 0)
            readAtFirst = folders.FoldersRead();
    }
    EXPECT_EQ(folders.FoldersRead(), readAtFirst);
    EXPECT_LE(folders.Bytes(), size_t{80} << 10);
}

TEST_F(DiscPathTest, AListingIsCountedAtTheSizeOfItsNames) {
    // Names of 61 Cyrillic letters and a number (up to 125 bytes), as a Joliet disc holds them:
    // a listing holds each name and its key once, and a few bytes beside them, so that 100,000
    // names of 64 letters fit the default budget.
    std::string stem;
    for (int i = 0; i < 61; ++i)
        stem += i % 2 ? "ш" : "Ш";
    const auto folder = disc_.path() / "Names";
    WriteManyNames(folder, stem, 500);
    DiscFolders folders;
    std::string lower;
    for (int i = 0; i < 61; ++i)
        lower += "ш";
    EXPECT_EQ(ResolveDiscPath(folders, folder, Utf8ToCp1251(lower + "7")), folder / (stem + "7"));
    EXPECT_LE(folders.Bytes(), 500u * (2 * 125 + 24) + 1024);
}

TEST_F(DiscPathTest, ResolvesFromSeveralThreadsAtOnce) {
    // A small budget makes the threads drop listings that others are still using.
    DiscFolders folders(700);
    const std::string path = Utf8ToCp1251(".\\data\\SOFT\\игры\\RESIZE OF FOTO.JPG");
    const auto expected = disc_.path() / "Data/Soft/Игры/Resize of foto.jpg";
    std::vector<std::thread> threads;
    std::vector<int> wrong(4, 0);
    for (size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 300; ++i) {
                if (ResolveDiscPath(folders, disc_.path(), path) != expected ||
                    FindDiscFile(disc_.path(), path) != expected)
                    ++wrong[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

#endif

} // namespace
} // namespace disc
