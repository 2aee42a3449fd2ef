// Each fixture disc differs from a clean one by one mistake; the checker must point at exactly
// that mistake (kind, file, line) and raise no other error or warning.

#include "checker/DiscCheck.h"
#include "checker/RecordCheck.h"
#include "tests/checker/CheckerDisc.h"
#include "tests/checker/Unprivileged.h"
#include "tests/picture/JpegTestImages.h"

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace disc::check {
namespace {

using test::CheckerDisc;
using namespace std::string_literals;

// One finding a case requires: kind, file and line must match exactly, messageHas must occur
// somewhere in the message, and related must equal the finding's related location field by field,
// so leaving it default demands that the finding points at nothing.
struct Expected {
    Kind kind;
    std::string file;
    int line = 0;
    std::string messageHas = {};
    Location related = {};
};

// make alters a fresh CheckerDisc, which checks clean; expected lists every kind of error or
// warning that alteration may raise, so an empty list means the altered disc must still raise
// none.
struct DiscCase {
    const char* name;
    std::function<void(const CheckerDisc&)> make;
    std::vector<Expected> expected;
};

// Found by argument lookup, this gives gtest a readable name for a failing parameter instead of a
// dump of the struct's bytes.
void PrintTo(const DiscCase& c, std::ostream* out) {
    *out << c.name;
}

// Renders "id at file:line (message)"; the unreadable-folder test compares whole strings in this
// form, so changing it changes that expectation.
std::string Described(const Finding& f) {
    return std::string(InfoFor(f.kind).id) + " at " + f.where.file + ":" +
           std::to_string(f.where.line) + " (" + f.message + ")";
}

// Joins line(n) for every n from `from` to `to` inclusive, each ended by CR LF like the catalogue
// files; from greater than to yields an empty text.
std::string Lines(int from, int to, const std::function<std::string(int)>& line) {
    std::string bytes;
    for (int n = from; n <= to; ++n)
        bytes += line(n) + "\r\n";
    return bytes;
}

// Zero-pads to four digits, 7 giving "0007", so generated captions and paths stay distinct and
// keep number order; snprintf cuts anything that would not fit the 8 bytes.
std::string Numbered(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", n);
    return text;
}

// A JPEG whose header declares 65000 x 65000 pixels.
std::string BombJpeg() {
    // Starts from the valid small picture, so the declared size is the only thing wrong and the
    // failure comes from it rather than from a broken stream.
    std::string jpeg = test::SmallJpeg();
    // 0xC0 is the JPEG baseline start-of-frame marker; SmallJpeg's spec is not progressive, so the
    // search finds one.
    const size_t sof = test::FindMarker(jpeg, 0xC0);
    // Offsets 5 and 7 from the marker's leading byte are the frame header's two-byte height and
    // width; both receive the same bytes.
    for (size_t i : {sof + 5, sof + 7}) {
        jpeg[i] = char(0xFD);
        jpeg[i + 1] = char(0xE8);
    }
    return jpeg;
}

// Findings name files relative to the disc folder with forward slashes, so expectations use the
// same form.
const std::string kSoft = "DB/dbsoft.mob";
const std::string kMenu = "DB/Menu.mob";

// Each entry becomes one test named by its name field, so names must be unique and usable as gtest
// names.
const std::vector<DiscCase> kCases{
    {"CleanDisc", [](const CheckerDisc&) {}, {}},
    {"CatalogueFileMissing",
     [](const CheckerDisc& d) { std::filesystem::remove(d.path() / "DB/dbjava.mob"); },
     {{Kind::CatalogueFileMissing, "DB/dbjava.mob", 0, "\"File not found.\""}}},
    // Nothing is said about the menus of a menu file that could not be read.
    {"MenuFileUnreadable",
     [](const CheckerDisc& d) {
         // A folder under the menu file's name makes the path exist yet not read as a file; the
         // expected message is the browser's access-denied text.
         std::filesystem::remove(d.path() / "DB/Menu.mob");
         std::filesystem::create_directory(d.path() / "DB/Menu.mob");
     },
     {{Kind::CatalogueFileUnreadable, kMenu, 0, "\"File access denied.\""}}},
    {"CatalogueFileIsAFolder",
     [](const CheckerDisc& d) {
         // The same swap for an ordinary catalogue file: it counts as unreadable, not missing.
         std::filesystem::remove(d.path() / "DB/AboutMIDI.mob");
         std::filesystem::create_directory(d.path() / "DB/AboutMIDI.mob");
     },
     {{Kind::CatalogueFileUnreadable, "DB/AboutMIDI.mob", 0, "\"File access denied.\""}}},
    {"Utf8Text",
     [](const CheckerDisc& d) {
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game\r\n6@Шахматы@Chess@Игра\r\n");
     },
     {{Kind::NotWindows1251, kSoft, 2}}},
    {"ByteOrderMarkSpoilsTheFirstCode",
     [](const CheckerDisc& d) {
         // The UTF-8 byte-order mark sticks to the first field, making the section code four bytes
         // long, hence the second finding on the same line.
         d.Write("DB/dbsoft.mob", "\xEF\xBB\xBF"
                                  "6@Chess@Chess@A\r\n");
     },
     {{Kind::NotWindows1251, kSoft, 1, "byte-order mark"},
      {Kind::UnknownSectionCode, kSoft, 1, "longer than one character"}}},
    {"CtrlZEndsTheFileEarly",
     [](const CheckerDisc& d) {
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game\r\n\x1A\r\n6@Lost@Chess@x\r\n");
     },
     {{Kind::CtrlZEndsFile, kSoft, 2}}},
    {"CtrlZAtTheVeryEndIsHarmless",
     [](const CheckerDisc& d) { d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game\r\n\x1A"); },
     {}},
    {"CtrlZCutsALine",
     [](const CheckerDisc& d) { d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game\x1A more\r\n"); },
     {{Kind::CtrlZCutsLine, kSoft, 1}}},
    // A megabyte of Ctrl+Z ending a line is read once, not again at each Ctrl+Z.
    {"LineEndingInALongRunOfCtrlZ",
     [](const CheckerDisc& d) {
         // Ctrl+Z running right up to the CR LF cuts nothing off, so no finding at all is
         // expected.
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game" + std::string(1'000'000, '\x1A') + "\r\n");
     },
     {}},
    {"LongRunOfCtrlZThenText",
     [](const CheckerDisc& d) {
         d.Write("DB/dbsoft.mob",
                 "6@Chess@Chess@A game\r\n6@Go@Chess@" + std::string(1'000'000, '\x1A') + "x");
     },
     {{Kind::CtrlZCutsLine, kSoft, 2}}},
    {"LoneCr",
     [](const CheckerDisc& d) {
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A game\r\n6@Checkers@Chess@A\rB\r\n");
     },
     {{Kind::LoneCr, kSoft, 2}}},
    {"EmptyLine",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A game", ""});
     },
     {{Kind::EmptyRecordLine, kSoft, 2}}},
    {"CodesOfNoSection",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A game", "c@x@Chess@", " 6@x@Chess@",
                                        "J@x@Chess@", "10@x@Chess@", "@x@Chess@"});
     },
     {{Kind::UnknownSectionCode, kSoft, 2, "lower case"},
      {Kind::UnknownSectionCode, kSoft, 3, "blanks around"},
      {Kind::UnknownSectionCode, kSoft, 4, "no code \"J\""},
      {Kind::UnknownSectionCode, kSoft, 5, "longer than one"},
      {Kind::UnknownSectionCode, kSoft, 6, "begins with \"@\""}}},
    {"DuplicateAcrossFiles",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbArticles.mob", {"x@y", "6@CHESS@chess@a GAME"});
     },
     {{Kind::UnknownSectionCode, "DB/dbArticles.mob", 1},
      {Kind::DuplicateLine, "DB/dbArticles.mob", 2, "DB/dbsoft.mob:1", {kSoft, 1}}}},
    {"DuplicateWhoseKeptTwinIsInNoSection",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A game", "c@Calc@Chess@d"});
         d.WriteLines("DB/dbArticles.mob", {"C@Calc@Chess@d"});
     },
     {{Kind::UnknownSectionCode, kSoft, 2},
      {Kind::DuplicateLineLosesItem, "DB/dbArticles.mob", 1, "", {kSoft, 2}}}},
    // The system would read the name only up to the NUL, where "Chess" exists; the browser
    // opens nothing.
    {"PathWithANulByte",
     [](const CheckerDisc& d) {
         // The s suffix builds a std::string that keeps the embedded NUL; a plain literal would
         // stop at it.
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A\r\n" + "6@Junk@Chess\0junk@\r\n"s);
     },
     {{Kind::PathHoldsNul, kSoft, 2, "after \".\\Data\\Soft\\Chess\""}}},
    {"LaunchTargetMissing",
     [](const CheckerDisc& d) {
         // The message names the missing target as the browser forms it: relative, with
         // backslashes.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Gone@Gone@"});
     },
     {{Kind::LaunchTargetMissing, kSoft, 2, "\".\\Data\\Soft\\Gone\""}}},
    {"PreviewMissing",
     [](const CheckerDisc& d) {
         // The folder has its program but neither picture; of the two missing-picture kinds only
         // the preview one may be an error or warning here.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Plain@Plain@"});
         d.AddFolderItem("Data/Soft/Plain", false, false);
     },
     {{Kind::PreviewMissing, kSoft, 2}}},
    {"EnlargedMissing",
     [](const CheckerDisc& d) {
         // Preview present, enlarged picture absent.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Small@Small@"});
         d.AddFolderItem("Data/Soft/Small", true, false);
     },
     {{Kind::EnlargedMissing, kSoft, 2}}},
    {"FileItemsAreNotedOnce",
     [](const CheckerDisc& d) {
         // Two items that launch plain files give one finding on the first such line, with the
         // count in its message.
         d.WriteLines("DB/dbsoft.mob",
                      {"6@Chess@Chess@A", "6@Readme@readme.txt@", "6@Tips@tips.txt@"});
         d.Write("Data/Soft/readme.txt", "text");
         d.Write("Data/Soft/tips.txt", "text");
     },
     {{Kind::FileItemsHaveNoPreview, kSoft, 2, "2 items"}}},
    {"WideOnlySectionNeedsNoPictures",
     [](const CheckerDisc& d) {
         // A section 7 item whose folder holds neither picture must raise nothing.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "7@Clip@Clip@"});
         d.Write("Data/Clip/clip.3gp", "3gp");
     },
     {}},
    {"PictureNotAJpeg",
     [](const CheckerDisc& d) { d.Write("Data/Soft/Chess/Resize of foto.jpg", "not a picture"); },
     {{Kind::PictureBroken, kSoft, 1, "\"JPEG error #"}}},
    {"PictureTooBig",
     [](const CheckerDisc& d) { d.Write("Data/Soft/Chess/foto.jpg", BombJpeg()); },
     {{Kind::PictureBroken, kSoft, 1, "\"Out of memory.\""}}},
    {"FolderFoundOnlyIgnoringCase",
     [](const CheckerDisc& d) {
         // Only the letter case of the folder changes; the message quotes the name as the
         // catalogue spells it.
         std::filesystem::rename(d.path() / "Data/Soft/Chess", d.path() / "Data/Soft/chess");
     },
     {{Kind::FoundIgnoringCase, kSoft, 1, "\"Chess\""}}},
    {"CyrillicFoundOnlyIgnoringCase",
     [](const CheckerDisc& d) {
         // The catalogue spells the folder in lower case while it is made with a capital, so
         // case-blind matching must cover Cyrillic, not only ASCII.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Игры@игры@"});
         d.AddFolderItem("Data/Soft/Игры");
     },
     {{Kind::FoundIgnoringCase, kSoft, 2, "\"игры\""}}},
    {"PathClimbsOffTheDisc",
     [](const CheckerDisc& d) {
         // Backslashes are the catalogue's separators; three steps up leave the disc folder
         // whatever exists there.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Up@..\\..\\..\\etc@"});
     },
     {{Kind::PathLeavesDisc, kSoft, 2}}},
    {"PathLinksOffTheDisc",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "6@Link@Link@"});
         // The link itself lies inside the disc, but its target is the system's temporary folder,
         // so only following links leaves the disc.
         std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(),
                                                   d.path() / "Data/Soft/Link");
     },
     {{Kind::PathLeavesDisc, kSoft, 2, "link"}}},
    {"SubItemCaptionEmptyLosesSection",
     [](const CheckerDisc& d) {
         d.WriteMenu({{10, ""}});
     },
     {{Kind::SectionUnreachable, kMenu, 10, "section 6"}}},
    {"MenuCaptionEmptyLosesSection",
     [](const CheckerDisc& d) {
         d.WriteMenu({{7, ""}});
     },
     {{Kind::SectionUnreachable, kMenu, 7, "section 6"}}},
    {"SubItemCaptionEmptyWithAnotherWayIn",
     [](const CheckerDisc& d) {
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A", "3@Art@Art@"});
         d.AddFolderItem("Data/Art");
         d.WriteMenu({{4, ""}});
     },
     {{Kind::EmptySubItemCaption, kMenu, 4, "section 3"}}},
    {"MenuLinesNeverShown",
     [](const CheckerDisc& d) {
         d.WriteMenu({{6, "spare"}, {17, "emptied"}, {41, "extra"}}, 41);
     },
     {{Kind::MenuLineNeverShown, kMenu, 6},
      {Kind::MenuLineNeverShown, kMenu, 17},
      {Kind::MenuLineNeverShown, kMenu, 41}}},
    {"MoreMenuLinesThanOlderBrowsersRead",
     [](const CheckerDisc& d) { d.WriteMenu({}, 101); },
     {{Kind::MenuLinesOverCapacity, kMenu, 101}}},
    {"MoreFieldsThanOlderBrowsersKeep",
     [](const CheckerDisc& d) {
         // Four usual fields followed by 5 to 19 make 19 @-separated fields, the count the message
         // must give.
         d.WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A@5@6@7@8@9@10@11@12@13@14@15@16@17@18@19"});
     },
     {{Kind::FieldsOverCapacity, kSoft, 1, "19 fields"}}},
    {"MoreSectionItemsThanOlderBrowsersShow",
     [](const CheckerDisc& d) {
         d.Write("Data/Soft/readme.txt", "text");
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A\r\n" + Lines(1, 501, [](int n) {
                                      // Numbered keeps every caption distinct, so no line is a
                                      // duplicate of another.
                                      return "6@Item " + Numbered(n) + "@readme.txt@";
                                  }));
     },
     {{Kind::SectionOverCapacity, kSoft, 501, "502 items"}}},
    {"MoreRecordLinesThanOlderBrowsersRead",
     [](const CheckerDisc& d) {
         // dbsoft.mob gets Chess plus 499 items: 500 record lines.
         d.Write("Data/Soft/readme.txt", "text");
         d.Write("DB/dbsoft.mob", "6@Chess@Chess@A\r\n" + Lines(1, 499, [](int n) {
                                      return "6@Item " + Numbered(n) + "@readme.txt@";
                                  }));
         // Split over two sections, so that neither goes over its own capacity.
         d.Write("DB/dbArticles.mob", Lines(1, 501, [](int n) {
                     return (n % 2 ? "E@Item " : "G@Item ") + Numbered(n) + "@readme.txt@";
                 }));
     },
     {{Kind::RecordLinesOverCapacity, "DB/dbArticles.mob", 501, "1001 record lines"}}},
    {"NameTooLongForJoliet",
     [](const CheckerDisc& d) { d.Write("Data/Soft/Chess/" + std::string(61, 'n') + ".txt", ""); },
     {{Kind::NameTooLong, "Data/Soft/Chess/" + std::string(61, 'n') + ".txt", 0, "65 characters"}}},
    {"CyrillicNameFitsJoliet",
     [](const CheckerDisc& d) {
         // Length is counted in characters, not bytes: 64 two-byte letters pass, while the
         // 65-character name above does not.
         std::string name;
         for (int i = 0; i < 64; ++i)
             name += "ж"; // 128 bytes, 64 characters
         // Placed in the used Chess folder so that no other finding arises.
         d.Write("Data/Soft/Chess/" + name, "");
     },
     {}},
    {"NameWithCharactersWindowsForbids",
     [](const CheckerDisc& d) { d.Write("Data/Soft/Chess/what?.txt", ""); },
     {{Kind::NameHasForbiddenCharacter, "Data/Soft/Chess/what?.txt", 0, "?"}}},
    {"NamesDifferingOnlyInCase",
     [](const CheckerDisc& d) {
         // On a case-sensitive file system both files exist; the finding lands on the upper-case
         // name and names the other.
         d.Write("Data/Soft/Chess/readme.txt", "a");
         d.Write("Data/Soft/Chess/README.TXT", "b");
     },
     {{Kind::NamesDifferOnlyInCase, "Data/Soft/Chess/README.TXT", 0, "readme.txt"}}},
    {"FoldersNobodyUses",
     [](const CheckerDisc& d) {
         // Data/Pictures/Wallpapers is absent from the expected message, so it does not count as
         // unused; one finding, placed on the first folder named, lists both others.
         d.Write("Data/Old/Stuff/a.txt", "");
         d.Write("Data/Soft/Unused/b.txt", "");
         d.Write("Data/Pictures/Wallpapers/c.jpg", "");
     },
     {{Kind::UnusedFolders, "Data/Old", 0,
       "2 folders under Data/ that no item uses: Data/Old, "
       "Data/Soft/Unused"}}},
};

// Instantiated below over kCases; names come from each case's name field.
class FindingTest : public testing::TestWithParam<DiscCase> {};

TEST_P(FindingTest, PointsAtTheMistakeAndNothingElse) {
    // Every run gets its own temporary disc, so cases cannot affect each other.
    const CheckerDisc disc;
    // The disc is passed as const, which still allows writing, because CheckerDisc's writers are
    // const members.
    GetParam().make(disc);
    const Findings findings = CheckDisc(disc.path());

    // ASSERT ends the case at the first missing finding, since match would be end and could not be
    // read.
    for (const auto& want : GetParam().expected) {
        const auto match = std::find_if(findings.begin(), findings.end(), [&](const Finding& f) {
            // The message is not part of the match, so two expectations with the same kind, file
            // and line would both meet the first such finding.
            return f.kind == want.kind && f.where.file == want.file && f.where.line == want.line;
        });
        ASSERT_NE(match, findings.end())
            << "no " << InfoFor(want.kind).id << " at " << want.file << ":" << want.line;
        // find of an empty messageHas returns 0, so cases that give none pass this check for any
        // message.
        EXPECT_NE(match->message.find(want.messageHas), std::string::npos) << match->message;
        EXPECT_EQ(match->related.file, want.related.file);
        EXPECT_EQ(match->related.line, want.related.line);
    }
    // Nothing else of weight: every error or warning is of an expected kind.
    for (const auto& f : findings) {
        // Notes may appear anywhere; only errors and warnings must be expected.
        if (f.severity() == Severity::Note)
            continue;
        // Matched by kind alone: a second finding of an expected kind, at any place, passes this
        // part.
        const bool expected =
            std::any_of(GetParam().expected.begin(), GetParam().expected.end(),
                        [&](const Expected& want) { return want.kind == f.kind; });
        EXPECT_TRUE(expected) << "unexpected " << Described(f);
    }
}

// The name generator turns each case's name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(Disc, FindingTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stricter than the parametrised CleanDisc case, which allows notes: here even a note fails.
TEST(FindingTest, CleanDiscHasNoFindingsAtAll) {
    const CheckerDisc disc;
    const Findings findings = CheckDisc(disc.path());
    for (const auto& f : findings)
        ADD_FAILURE() << Described(f);
}

// A folder nested past the system's path limit cannot be listed, here or by the browser: it
// is named, and the names above it are still checked.
TEST(FindingTest, AFolderPastThePathLimitIsNamed) {
    const CheckerDisc disc;
    // A name Windows forbids above the deep chain must still be reported, showing the check goes
    // on past the folder it cannot list.
    disc.Write("Data/Deep/what?.txt", "");
    // Made a name at a time from the folder before, as no call takes the whole path.
    const std::string name(60, 'd');
    // Each folder is made and opened relative to the last one's descriptor, so no call receives a
    // path longer than one 60-character name.
    int folder = ::open((disc.path() / "Data/Deep").c_str(), O_RDONLY | O_DIRECTORY);
    std::string reported = "Data/Deep";
    // Grows the chain 61 characters a step until the disc path plus the relative path exceed
    // PATH_MAX by 100, so the deepest folders lie past the limit.
    while (reported.size() + disc.path().native().size() < PATH_MAX + 100) {
        ASSERT_EQ(::mkdirat(folder, name.c_str(), 0755), 0);
        // The next descriptor must be opened before the current one is closed, since it is opened
        // relative to it.
        const int next = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY);
        ::close(folder);
        folder = next;
        reported += "/" + name;
    }
    ::close(folder);

    const Findings findings = CheckDisc(disc.path());
    EXPECT_EQ(findings.Count(Kind::NameHasForbiddenCharacter), 1u);
    // ASSERT, because unlisted is dereferenced below.
    ASSERT_EQ(findings.Count(Kind::FolderNotListed), 1u);
    const auto unlisted = std::find_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.kind == Kind::FolderNotListed;
    });
    // The unlisted folder is somewhere along the chain.
    EXPECT_TRUE(reported.starts_with(unlisted->where.file)) << unlisted->where.file;
    // Joined to the disc path by one slash, the reported path reaches PATH_MAX: it is past the
    // limit, not merely near it.
    EXPECT_GE(disc.path().native().size() + 1 + unlisted->where.file.size(), size_t(PATH_MAX));
    EXPECT_NE(unlisted->message.find("longer than the system allows"), std::string::npos);
}

// Root reads what its permissions forbid; the fixture gives that up, as a publisher's own
// account would not have it.
TEST(FindingTest, AFolderOrMenuFileThatCannotBeReadIsOneErrorEach) {
    const CheckerDisc disc;
    disc.Write("Data/Locked/inside/what?.txt", "");
    const auto locked = disc.path() / "Data/Locked";
    const auto menu = disc.path() / "DB/Menu.mob";
    // No permissions on either the folder or the menu file.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    std::filesystem::permissions(menu, std::filesystem::perms::none);
    Findings findings;
    // ran is false when the callback could not be run that way; findings is filled inside the
    // callback.
    const bool ran = test::RunWithoutPermissionOverride([&] { findings = CheckDisc(disc.path()); });
    // Permissions are restored before the ASSERT, because a failing ASSERT returns at once and
    // would leave locked entries in the temporary folder.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
    std::filesystem::permissions(menu, std::filesystem::perms::owner_all);
    ASSERT_TRUE(ran);

    // The expected list is exact and in order: one error each, and nothing under Data/Locked, not
    // even its forbidden name, is reported.
    std::vector<std::string> weighty;
    for (const auto& f : findings) {
        if (f.severity() != Severity::Note)
            weighty.push_back(Described(f));
    }
    EXPECT_EQ(weighty,
              (std::vector<std::string>{
                  "catalogue-file-unreadable at DB/Menu.mob:0 (the browser stops with \"File "
                  "access denied.\" and shows no items)",
                  "folder-not-listed at Data/Locked:0 (cannot be listed (Permission denied): "
                  "nothing in it was checked)"}));
}

// Repeated findings are counted in full but listed up to a number a kind, in the report too.
TEST(FindingTest, RepeatedFindingsAreCountedButListedOnlyUpToAHundred) {
    const CheckerDisc disc;
    // 250 items after Chess, each launching a missing folder of its own number.
    disc.Write("DB/dbsoft.mob", "6@Chess@Chess@A\r\n" + Lines(1, 250, [](int n) {
                                    return "6@Item " + Numbered(n) + "@Gone" + Numbered(n) + "@";
                                }));
    const Findings findings = CheckDisc(disc.path());
    EXPECT_EQ(findings.Count(Kind::LaunchTargetMissing), 250u);
    // 250 counted minus 100 listed leaves 150 unlisted.
    EXPECT_EQ(findings.Unlisted(Kind::LaunchTargetMissing), 150u);
    EXPECT_EQ(std::count_if(findings.begin(), findings.end(),
                            [](const Finding& f) { return f.kind == Kind::LaunchTargetMissing; }),
              100);
    // The first found are listed: lines 2 to 101, in the catalogue's order.
    EXPECT_EQ(findings[0].where.line, 2);
    EXPECT_EQ(findings[99].where.line, 101);
}

// An empty reason means the code names a section and WhyNoSection must return an empty string.
TEST(WhyNoSection, NamesTheReason) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"1", ""},
        {"K", ""},
        {"c", "lower case"},
        {"k", "lower case"},
        {"j", "no code \"J\""},
        {"J", "no code \"J\""},
        {" 1", "blanks around"},
        {"A\t", "blanks around"},
        {"  ", "only blanks"},
        {"10", "longer than one"},
        {"", "empty"},
        {"#", "not one of the 19 codes"},
    };
    // A case passes when the expected reason occurs anywhere in the returned text.
    for (const auto& [field, reason] : cases) {
        const std::string why = WhyNoSection(field);
        if (reason.empty())
            EXPECT_EQ(why, "") << '"' << field << '"';
        else
            EXPECT_NE(why.find(reason), std::string::npos) << '"' << field << "\": " << why;
    }
}

} // namespace
} // namespace disc::check
