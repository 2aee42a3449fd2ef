#include "browser/PictureFile.h"
#include "browser/JpegPicture.h"
#include "browser/PictureType.h"
#include "tests/core/TempDir.h"
#include "tests/picture/JpegTestImages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace disc {
namespace {

namespace fs = std::filesystem;

std::string LoadError(const fs::path& file) {
    try {
        JpegPicture::Load(file);
    } catch (const FileOpenError& e) {
        return e.what();
    }
    return "(loaded)";
}

std::string Quoted(const fs::path& file) {
    return "Cannot open file \"" + file.string() + "\". ";
}

class PictureFileTest : public testing::Test {
  protected:
    test::TempDir folder;
    std::string jpeg = test::EncodeJpeg({}, test::PatternSamples({}));
};

TEST_F(PictureFileTest, LoadsFileWhateverTheCaseOfItsExtension) {
    const auto picture = JpegPicture::Load(folder.Write("FOTO.JPG", jpeg));
    EXPECT_EQ(picture.Width(), 64);
    EXPECT_EQ(picture.Height(), 48);
}

TEST_F(PictureFileTest, MissingFileNamesFullPathAndSystemReason) {
    EXPECT_EQ(LoadError(folder.path() / "missing.jpg"),
              Quoted(folder.path() / "missing.jpg") + "No such file or directory");
    EXPECT_EQ(LoadError(folder.path() / "no" / ".." / "gone" / "missing.jpg"),
              Quoted(folder.path() / "gone" / "missing.jpg") + "No such file or directory");
}

TEST_F(PictureFileTest, RelativePathIsReportedInFull) {
    EXPECT_EQ(LoadError("no-such-picture.jpg"),
              Quoted(fs::current_path() / "no-such-picture.jpg") + "No such file or directory");
}

TEST_F(PictureFileTest, ExtensionIsCheckedBeforeTheFileIsOpened) {
    try {
        JpegPicture::Load(folder.path() / "missing.png");
        FAIL();
    } catch (const UnknownPictureExtension& e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (.png)");
    }
}

TEST_F(PictureFileTest, FolderNamedLikePictureIsRefused) {
    fs::create_directory(folder.path() / "foto.jpg");
    EXPECT_EQ(LoadError(folder.path() / "foto.jpg"),
              Quoted(folder.path() / "foto.jpg") + "Is a directory");
}

// Opening a FIFO for reading blocks until a writer comes, unless opened without blocking.
TEST_F(PictureFileTest, FifoIsRefusedWithoutWaitingForAWriter) {
    const auto fifo = folder.path() / "pipe.jpg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(LoadError(fifo), Quoted(fifo) + "Invalid argument");
}

TEST_F(PictureFileTest, UnreadableFileIsRefused) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    const auto file = folder.Write("locked.jpg", jpeg);
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(LoadError(file), Quoted(file) + "Permission denied");
}

// A sparse file: big on paper, nothing on disk. It must be refused without being read.
TEST_F(PictureFileTest, FileTooBigForAPictureIsOutOfMemory) {
    const auto file = folder.Write("huge.jpg", jpeg);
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
