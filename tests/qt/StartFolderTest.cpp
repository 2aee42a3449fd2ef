#include "qt/StartFolder.h"
#include "errors/Failure.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace disc {
namespace {

// Runs the test inside a folder of its own and goes back to where it was at the end.
class StartFolderTest : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::make_unique<test::TempDir>();
        ASSERT_EQ(::chdir(folder_->path().c_str()), 0);
    }
    void TearDown() override { ASSERT_EQ(::chdir(previous_.c_str()), 0); }

    const std::filesystem::path previous_ = std::filesystem::current_path();
    std::unique_ptr<test::TempDir> folder_;
};

TEST_F(StartFolderTest, IsTheFolderTheProgramWasStartedIn) {
    EXPECT_TRUE(std::filesystem::equivalent(StartFolder(), folder_->path()));
}

TEST_F(StartFolderTest, ARemovedFolderIsAFailureThatSaysSo) {
    folder_.reset(); // removes the folder the process is in
    try {
        StartFolder();
        FAIL() << "a removed folder was taken as the disc";
    } catch (const Failure& e) {
        EXPECT_STREQ(e.what(), "The folder the program was started in cannot be opened. "
                               "No such file or directory");
    }
}

} // namespace
} // namespace disc
