/*
 * Tests the text-file layer: SplitTextLines' line rules, ReadFileBytes failing with numeric file
 * error codes and fixed messages, IoErrorMessage, and how IoCodeFromErrno maps Linux errno values
 * onto those codes.
 */
#include "TextFile.h"
#include "IoError.h"
#include "TempDir.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace disc {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string bytes;
    Lines lines;
};

// Lets gtest name a failing case by its name instead of dumping its bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class SplitTextLinesTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTextLinesTest, FollowsTheLineRules) {
    EXPECT_EQ(SplitTextLines(GetParam().bytes), GetParam().lines);
}

// Lines end at LF or CRLF, and there is no trimming. A lone CR is dropped, and Ctrl-Z at a line
// start ends the text, while inside a line it discards only the rest of that line. The literal is
// split after \x1A because "\x1Ab" would read as one hex escape. The lambda names each instance
// after its case.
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

// A missing file in an existing folder gives 2, a missing folder gives 3, and reading a folder
// gives 5.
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
            ADD_FAILURE() << c.file << " was read";
        } catch (const InOutError& e) {
            EXPECT_EQ(e.code(), c.code) << c.file;
            EXPECT_STREQ(e.what(), c.message) << c.file;
        }
    }
    EXPECT_EQ(ReadFileBytes(disc.path() / "DB/present.mob"), "x");
}

// A code without a known message falls back to "I/O error" followed by the number.
TEST(IoErrorMessage, NamesKnownCodesAndNumbersTheRest) {
    EXPECT_EQ(IoErrorMessage(4), "Too many open files");
    EXPECT_EQ(IoErrorMessage(100), "Read beyond end of file");
    EXPECT_EQ(IoErrorMessage(101), "Disk full");
    EXPECT_EQ(IoErrorMessage(106), "Invalid numeric input");
    EXPECT_EQ(IoErrorMessage(30), "I/O error 30");
}

// A FIFO must be refused with code 5 rather than read. A read-only open of a FIFO with no writer
// waits, so trying to read it would hang the test.
TEST(ReadFileBytes, RefusesAFifoWithoutBlocking) {
    test::TempDir disc;
    const auto fifo = disc.path() / "pipe.mob";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    try {
        ReadFileBytes(fifo);
        ADD_FAILURE() << "a FIFO was read";
    } catch (const InOutError& e) {
        EXPECT_EQ(e.code(), 5);
    }
}

} // namespace
} // namespace disc

namespace disc {
namespace {

// ENOENT depends on the path: 3 when the parent folder is missing, else 2. EACCES, EPERM and
// EISDIR give 5, and EMFILE and ENFILE give 4. EIO and EOVERFLOW both give 30.
TEST(IoCodeFromErrno, MapsLinuxErrorsToFileErrorCodes) {
    test::TempDir disc;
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
        EXPECT_EQ(IoCodeFromErrno(c.err, c.file), c.code) << c.err;
}

} // namespace
} // namespace disc
