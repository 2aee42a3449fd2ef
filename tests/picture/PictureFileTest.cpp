/*
 * Checks how JpegPicture::Load refuses files: each FileOpenError message is "Cannot open file"
 * with the full path, followed by the system's reason. The tests also check the order of checks:
 * the extension is checked before opening, and the declared size before any reading. Each test
 * gets a fresh temporary folder and a 64 × 48 RGB pattern JPEG built from the default JpegSpec.
 */
#include "picture/PictureFile.h"
#include "errors/SystemErrorText.h"
#include "picture/JpegPicture.h"
#include "picture/PictureType.h"
#include "tests/picture/JpegTestImages.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace disc {
namespace {

namespace fs = std::filesystem;

// The system's reasons, as the messages give them.
#ifdef _WIN32
const std::string kNoSuchFile = SystemErrorText(ERROR_FILE_NOT_FOUND);
// On Windows a missing folder has its own error code, unlike on POSIX, where both cases give
// ENOENT.
const std::string kNoSuchFolder = SystemErrorText(ERROR_PATH_NOT_FOUND);
// On Windows, opening a directory as a file is reported as access denied.
const std::string kAFolder = SystemErrorText(ERROR_ACCESS_DENIED);
const std::string kNotAFile = SystemErrorText(ERROR_INVALID_FUNCTION);
#else
const std::string kNoSuchFile = "No such file or directory";
const std::string kNoSuchFolder = kNoSuchFile;
const std::string kAFolder = "Is a directory";
const std::string kNotAFile = "Invalid argument";
#endif

// Other exception types propagate and fail the test; "(loaded)" makes a successful load show up in
// EXPECT_EQ's output.
std::string LoadError(const fs::path& file) {
    try {
        JpegPicture::Load(file);
    } catch (const FileOpenError& e) {
        return e.what();
    }
    return "(loaded)";
}

std::string Quoted(const fs::path& file) {
    return "Cannot open file \"" + PathText(file) + "\". ";
}

class PictureFileTest : public testing::Test {
  protected:
    test::TempDir folder;
    // The default spec gives a 64 × 48 RGB baseline file at quality 90.
    std::string jpeg = test::EncodeJpeg({}, test::PatternSamples({}));
};

TEST_F(PictureFileTest, LoadsFileWhateverTheCaseOfItsExtension) {
    const auto picture = JpegPicture::Load(folder.Write("FOTO.JPG", jpeg));
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Height(), 48);
}

TEST_F(PictureFileTest, MissingFileNamesFullPathAndSystemReason) {
    EXPECT_EQ(LoadError(folder.path() / "missing.jpg"),
              Quoted(folder.path() / "missing.jpg") + kNoSuchFile);
    // The ".." is resolved away in the reported path, even though the folder "no" does not exist.
    EXPECT_EQ(LoadError(folder.path() / "no" / ".." / "gone" / "missing.jpg"),
              Quoted(folder.path() / "gone" / "missing.jpg") + kNoSuchFolder);
}

TEST_F(PictureFileTest, RelativePathIsReportedInFull) {
    // A relative path is reported joined to the current directory.
    EXPECT_EQ(LoadError("no-such-picture.jpg"),
              Quoted(fs::current_path() / "no-such-picture.jpg") + kNoSuchFile);
}

TEST_F(PictureFileTest, ExtensionIsCheckedBeforeTheFileIsOpened) {
    try {
        // The file does not exist, so an UnknownPictureExtension rather than an open error proves
        // the file was never opened.
        JpegPicture::Load(folder.path() / "missing.png");
        FAIL();
    } catch (const UnknownPictureExtension& e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (.png)");
    }
}

TEST_F(PictureFileTest, FolderNamedLikePictureIsRefused) {
    fs::create_directory(folder.path() / "foto.jpg");
    EXPECT_EQ(LoadError(folder.path() / "foto.jpg"), Quoted(folder.path() / "foto.jpg") + kAFolder);
}

// Opening a FIFO for reading blocks until a writer comes, unless opened without blocking. On
// Windows a device name is the case: any folder's "NUL.jpg" is the null device.
TEST_F(PictureFileTest, FifoIsRefusedWithoutWaitingForAWriter) {
#ifdef _WIN32
    const auto fifo = folder.path() / "NUL.jpg";
    const auto named = fs::absolute(fifo);
#else
    const auto fifo = folder.path() / "pipe.jpg";
    // ASSERT stops here if the FIFO cannot be made, since nothing after it would mean anything.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const auto named = fifo;
#endif
    // If Load blocked on the FIFO, this call would never return.
    EXPECT_EQ(LoadError(fifo), Quoted(named) + kNotAFile);
}

TEST_F(PictureFileTest, UnreadableFileIsRefused) {
    const auto file = folder.Write("locked.jpg", jpeg);
#ifdef _WIN32
    // Another program holds the file open without sharing it.
    const HANDLE held = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_EQ(LoadError(file), Quoted(file) + SystemErrorText(ERROR_SHARING_VIOLATION));
    ::CloseHandle(held);
#else
    // Permissions do not stop root, so this check would load the file.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(LoadError(file), Quoted(file) + "Permission denied");
#endif
}

// A sparse file: big on paper, nothing on disk. It must be refused without being read.
TEST_F(PictureFileTest, FileTooBigForAPictureIsOutOfMemory) {
    const auto file = folder.Write("huge.jpg", jpeg);
    // Extends the file to one byte past the limit without writing data, so it is refused from its
    // size alone.
    fs::resize_file(file, kMaxPictureFileBytes + 1);
    try {
        JpegPicture::Load(file);
        FAIL();
    } catch (const OutOfMemory& e) {
        EXPECT_STREQ(e.what(), "Out of memory");
    }
}

} // namespace
} // namespace disc
