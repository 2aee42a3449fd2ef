/*
 * Tests the catalogue's text reading. It covers the line rules of SplitTextLines, the file error
 * codes and messages, and ReadTextLines over several files, each cut at its own Ctrl+Z. It checks
 * that reads stop at the size a file had when opened and that FIFOs are refused. It also checks
 * that the DroppedText listener given to AppendTextLines and ReadEveryTextFile hears of each
 * dropped byte without changing the lines. Files are built in a fresh test::TempDir for each test.
 */
#include "catalogue/TextFile.h"
#include "errors/FileError.h"
#include "files/RegularFile.h"
#include "tests/support/TempDir.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace disc {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// Lets gtest name a failing case instead of dumping its bytes, which may hold NUL or Ctrl+Z.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitTextLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextLinesTest, FollowsTheLineRules) {
    EXPECT_EQ(SplitTextLines(GetParam().bytes), GetParam().lines);
}

// Example "LoneCrDropped": in "a\rb\r\nc\r" the inner CR is removed, giving "ab"; CRLF ends that
// line; the trailing lone CR is dropped, leaving "c". The last lambda turns each case name into
// its test name, so names must be valid identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTextLinesTest,
    testing::Values(SplitCase{"Empty", "", {}}, SplitCase{"NoLineEnd", "abc", {"abc"}},
                    SplitCase{"LfAndCrLfReadTheSame", "a\nb\r\nc", {"a", "b", "c"}},
                    SplitCase{"FinalLineEndStartsNoLine", "a\r\n", {"a"}},
                    SplitCase{"EmptyLinesKept", "\r\n\r\na\n\n", {"", "", "a", ""}},
                    SplitCase{"LoneCrDropped", "a\rb\r\nc\r", {"ab", "c"}},
                    SplitCase{"NoTrimming", "  a \t\r\n", {"  a \t"}},
                    SplitCase{"CtrlZAtLineStartEnds",
                              "a\r\n\x1A"
                              "b\r\nc",
                              {"a"}},
                    SplitCase{"OnlyCtrlZ", "\x1A", {}},
                    SplitCase{"CtrlZInsideLineSkipsRestOfLine",
                              "ab\x1A"
                              "cd\r\nef",
                              {"ab", "ef"}},
                    SplitCase{"NulAndHighBytesKept",
                              std::string("a\0\xFF\xC0", 4),
                              {std::string("a\0\xFF\xC0", 4)}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same kind of miss gives code 2 when the folder exists and 3 when it does not; a folder
// opened as a file gives 5.
TEST(ReadFileBytes, ReportsTheFileErrorCodes) {
    test::TempDir disc;
    disc.Write("DB/present.mob", "x");
    struct Case {
        std::filesystem::path file;
        int code;
        const char* message;
    } cases[] = {
        {disc.path() / "DB/missing.mob", 2, "File not found"},
        {disc.path() / "NoSuchFolder/missing.mob", 3, "Invalid filename"},
        {disc.path() / "DB", 5, "File access denied"},
    };
    for (const auto& c : cases) {
        try {
            ReadFileBytes(c.file);
            // ADD_FAILURE is non-fatal, so the remaining cases still run.
            ADD_FAILURE() << c.file << " was read";
        } catch (const FileError& e) {
            EXPECT_EQ(e.code(), c.code) << c.file;
            EXPECT_STREQ(e.what(), c.message) << c.file;
        }
    }
    // The readable file still reads after the failures above.
    EXPECT_EQ(ReadFileBytes(disc.path() / "DB/present.mob"), "x");
}

// Traced: a gives "a" and "no end"; b and c give nothing; d gives "cd" and "" before its Ctrl+Z; e
// gives "e1" (the rest of its line skipped) and "e2".
TEST(ReadTextLines, ReadsFilesInOrderEachWithItsOwnEndOfText) {
    test::TempDir disc;
    const std::filesystem::path files[] = {
        disc.Write("a.mob", "a\r\nno end"),
        disc.Write("b.mob", ""),
        disc.Write("c.mob", "\x1A"
                            "hidden"),
        disc.Write("d.mob", "c\rd\n\n\x1A"
                            "gone\r\n"),
        disc.Write("e.mob", "e1\x1A"
                            "cut\ne2"),
    };
    const TextLines lines = ReadTextLines(files);
    std::vector<std::string> got;
    for (std::size_t i = 0; i < lines.size(); ++i)
        got.emplace_back(lines[i]);
    EXPECT_EQ(got, (Lines{"a", "no end", "cd", "", "e1", "e2"}));
    // textBytes counts only line contents, without line ends: 1+6+2+0+2+2 = 13.
    EXPECT_EQ(lines.textBytes(), std::string("ano endcde1e2").size());
}

TEST(ReadTextLines, AFileThatCannotBeOpenedFailsBeforeAnyIsRead) {
    test::TempDir disc;
    const std::filesystem::path files[] = {disc.Write("DB/a.mob", "a"), disc.path() / "DB/b.mob",
                                           disc.path() / "DB"};
    try {
        ReadTextLines(files);
        ADD_FAILURE() << "read without b.mob";
    } catch (const FileError& e) {
        // Code 2 is b.mob's, not the folder's 5, so the first unopenable file in list order is the
        // one reported.
        EXPECT_EQ(e.code(), 2);
    }
}

// A file that goes on past the size its status gave when it was opened (one still being
// written, or one that reports no size at all) is read only up to that size: the readers
// never follow a file that keeps growing. A kernel status file reports size 0 and still has
// text, which makes the case exact (on Linux).
TEST(ReadFileBytes, ReadsNoMoreThanTheFileHadWhenOpened) {
#ifndef _WIN32
    const std::filesystem::path endless = "/proc/self/status";
    // Guards the premise of a zero reported size; off Linux-like systems the test stops here.
    ASSERT_EQ(std::filesystem::file_size(endless), 0u);
    EXPECT_EQ(ReadFileBytes(endless), "");
    EXPECT_EQ(ReadTextFileLines(endless), Lines{});
    EXPECT_EQ(ReadTextLines(std::span(&endless, 1)).size(), 0u);
#endif

    test::TempDir disc;
    const auto growing = disc.Write("grows.mob", "first\r\n");
    RegularFile opened(growing);
    // The append happens after the open, so opened.size() still holds the earlier 7 bytes.
    std::ofstream(growing, std::ios::app) << "written after the open\r\n";
    std::string bytes = "kept:";
    // ReadAll appends to what the string holds, and is expected to return 0 here.
    ASSERT_EQ(opened.ReadAll(bytes, opened.size()), 0);
    EXPECT_EQ(bytes, "kept:first\r\n");
}

TEST(FileErrorMessage, NamesKnownCodesAndNumbersTheRest) {
    EXPECT_EQ(FileErrorMessage(4), "Too many open files");
    EXPECT_EQ(FileErrorMessage(100), "Read beyond end of file");
    EXPECT_EQ(FileErrorMessage(101), "Disk full");
    EXPECT_EQ(FileErrorMessage(106), "Invalid numeric input");
    // A code with no name falls back to "I/O error" and its number.
    EXPECT_EQ(FileErrorMessage(30), "I/O error 30");
}

// A FIFO (on Windows a device) where a catalogue file should be.
TEST(ReadFileBytes, RefusesAFifoWithoutBlocking) {
    test::TempDir disc;
#ifdef _WIN32
    const std::filesystem::path fifo = "\\\\.\\NUL";
#else
    const auto fifo = disc.path() / "pipe.mob";
    // Opening a FIFO for reading can wait for a writer; the test expects an immediate code 5
    // instead.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
#endif
    try {
        ReadFileBytes(fifo);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const FileError& e) {
        EXPECT_EQ(e.code(), 5);
    }
}

} // namespace
} // namespace disc

#ifndef _WIN32
namespace disc {
namespace {

TEST(FileErrorCodeOf, MapsLinuxErrorsToFileErrorCodes) {
    test::TempDir disc;
    // Creates DB so that inDb's folder exists while NoDB's does not.
    disc.Write("DB/x.mob", "");
    const auto inDb = disc.path() / "DB/missing.mob";
    const auto noFolder = disc.path() / "NoDB/missing.mob";
    struct Case {
        int err;
        std::filesystem::path file;
        int code;
    } cases[] = {
        {ENOENT, inDb, 2}, {ENOENT, noFolder, 3}, {ENOTDIR, inDb, 3}, {EACCES, inDb, 5},
        {EPERM, inDb, 5},  {EISDIR, inDb, 5},     {EMFILE, inDb, 4},  {ENFILE, inDb, 4},
        {EIO, inDb, 30},   {EOVERFLOW, inDb, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileErrorCodeOf(c.err, c.file), c.code) << c.err;
}

} // namespace
} // namespace disc

namespace disc {
namespace {

// What the reader told, one line a drop: "cr F:L", "cut F:L <skipped>", "end F:L <rest>".
class RecordedDrops : public DroppedText {
  public:
    // One entry per callback, formatted by Note.
    std::vector<std::string> told;
    // Total bytes passed in skipped or rest views, used to show that no byte is reported twice.
    std::size_t bytesHanded = 0;

    void LoneCr(std::size_t file, std::size_t line) override { Note("cr", file, line, ""); }
    void LineCut(std::size_t file, std::size_t line, std::string_view skipped) override {
        Note("cut", file, line, skipped);
    }
    void TextEnded(std::size_t file, std::size_t line, std::string_view rest) override {
        Note("end", file, line, rest);
    }

  private:
    void Note(const char* what, std::size_t file, std::size_t line, std::string_view bytes) {
        told.push_back(std::string(what) + " " + std::to_string(file) + ":" + std::to_string(line) +
                       (bytes.empty() ? "" : " ") + std::string(bytes));
        bytesHanded += bytes.size();
    }
};

struct DropCase {
    const char* name;
    std::string bytes;
    Lines told;
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DroppedTextTest : public testing::TestWithParam<DropCase> {};

// The listener hears of every byte the rules drop besides line ends, with its line, and the
// lines are the same as without it. No byte is handed on twice, so a run of Ctrl+Z costs no
// more than its length.
TEST_P(DroppedTextTest, TellsWhatTheRulesDropOnce) {
    RecordedDrops drops;
    TextLines lines;
    // Passes a copy, since the parameter's bytes are reused at the end of the test.
    AppendTextLines(lines, std::string(GetParam().bytes), &drops);
    EXPECT_EQ(drops.told, GetParam().told);
    // A bound, not an equality: line ends and lone CRs are told without bytes.
    EXPECT_LE(drops.bytesHanded, GetParam().bytes.size());
    Lines got;
    for (std::size_t i = 0; i < lines.size(); ++i)
        got.emplace_back(lines[i]);
    // The listener must not alter the result: lines match the listener-free SplitTextLines.
    EXPECT_EQ(got, SplitTextLines(GetParam().bytes));
}

// In "CtrlZCutsALine", the skipped text runs from the Ctrl+Z through the CR of the CRLF, but not
// its LF. In "CrBeforeCtrlZIsLone", a CR followed by Ctrl+Z is lone and told separately. The
// 100,000-byte run is told as one cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedTextTest,
    testing::Values(DropCase{"CrLfAndLfDropNothing", "a\r\nb\nc", {}},
                    DropCase{"LoneCrs", "a\rb\r\nc\r\nd\r", {"cr 0:0", "cr 0:2"}},
                    DropCase{"TwoLoneCrsInALineAreTwoDrops", "a\rb\rc\n", {"cr 0:0", "cr 0:0"}},
                    DropCase{"CtrlZCutsALine",
                             "ab\x1A"
                             "cd\r\nef",
                             {"cut 0:0 \x1A"
                              "cd\r"}},
                    DropCase{"CrBeforeCtrlZIsLone",
                             "a\r\x1A"
                             "b\n",
                             {"cr 0:0", "cut 0:0 \x1A"
                                        "b"}},
                    DropCase{"CtrlZEndsTheText",
                             "a\r\n\x1A"
                             "b\r\nc",
                             {"end 0:1 \x1A"
                              "b\r\nc"}},
                    DropCase{"ARunOfCtrlZIsOneCut",
                             "x" + std::string(100'000, '\x1A') + "\r\ny",
                             {"cut 0:0 " + std::string(100'000, '\x1A') + "\r"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing file and the folder fail alone; the other files are still read.
TEST(ReadEveryTextFile, ReadsWhatItCanAndTellsEachFilesFailureAndDrops) {
    test::TempDir disc;
    const std::filesystem::path files[] = {
        disc.Write("a.mob", "a1\r\na2\x1A"
                            "cut\r\n"),
        disc.path() / "missing.mob",
        disc.path(),
        disc.Write("d.mob", "d1\rx\n\x1A"
                            "gone"),
        disc.Write("e.mob", "e1"),
    };
    std::vector<TextFileRead> reads;
    RecordedDrops drops;
    const TextLines lines = ReadEveryTextFile(files, reads, &drops);

    Lines got;
    for (std::size_t i = 0; i < lines.size(); ++i)
        got.emplace_back(lines[i]);
    EXPECT_EQ(got, (Lines{"a1", "a2", "d1x", "e1"}));
    ASSERT_EQ(reads.size(), 5u);
    // Rethrows a stored failure to read its code, and gives 0 when the entry has none.
    const auto code = [&](std::size_t f) {
        try {
            if (reads[f].failure)
                std::rethrow_exception(reads[f].failure);
        } catch (const FileError& e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(code(0), 0);
    EXPECT_EQ(code(1), 2); // file not found
    EXPECT_EQ(code(2), 5); // a folder: access denied
    EXPECT_EQ(code(3), 0);
    EXPECT_EQ(reads[0].firstLine, 0u);
    EXPECT_EQ(reads[3].firstLine, 2u);
    EXPECT_EQ(reads[4].firstLine, 3u);
    // Files numbered by their place in the list, lines within each file.
    EXPECT_EQ(drops.told, (Lines{"cut 0:1 \x1A"
                                 "cut\r",
                                 "cr 3:0",
                                 "end 3:1 \x1A"
                                 "gone"}));

    // The browser's reader gives the same lines from the files it can read.
    const std::filesystem::path readable[] = {files[0], files[3], files[4]};
    // Only the readable files are passed, since ReadTextLines throws on any file it cannot open.
    const TextLines browser = ReadTextLines(readable);
    ASSERT_EQ(browser.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(browser[i], lines[i]);
}

} // namespace
} // namespace disc
#endif
