// The checker's listings: what is at a path, through links or not, read from one listing a
// folder however many paths are asked about.

#include "checker/DiscTree.h"
#include "tests/checker/Unprivileged.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>

namespace disc::check {
namespace {

namespace fs = std::filesystem;
using Type = DiscTree::Type;

class DiscTreeTest : public testing::Test {
  protected:
    void SetUp() override {
        disc_.Write("Data/Soft/Chess/setup.exe", "MZ");
        disc_.Write("Data/Soft/readme.txt", "text");
        fs::create_directory_symlink("Chess", disc_.path() / "Data/Soft/Link");
        fs::create_symlink("readme.txt", disc_.path() / "Data/Soft/readme-link.txt");
        fs::create_symlink("nowhere", disc_.path() / "Data/Soft/dangling");
    }
    std::string At(const std::string& relative) const { return (disc_.path() / relative).native(); }

    test::TempDir disc_;
};

TEST_F(DiscTreeTest, TellsWhatIsThereFromTheListings) {
    DiscTree tree(disc_.path().native());
    const struct {
        const char* path;
        Type type;   // links not followed
        Type target; // links followed
        bool withoutLinks;
    } cases[] = {
        {"Data/Soft", Type::Folder, Type::Folder, true},
        {"Data/Soft/", Type::Folder, Type::Folder, true},
        {"Data/Soft/readme.txt", Type::File, Type::File, true},
        {"Data/Soft/Chess/setup.exe", Type::File, Type::File, true},
        {"Data/Soft/Link", Type::Link, Type::Folder, false},
        {"Data/Soft/Link/setup.exe", Type::File, Type::File, false},
        {"Data/Soft/readme-link.txt", Type::Link, Type::File, false},
        {"Data/Soft/dangling", Type::Link, Type::Missing, false},
        {"Data/Soft/missing", Type::Missing, Type::Missing, true},
        {"Data/Soft/missing/deeper/still", Type::Missing, Type::Missing, true},
        {"Data/Soft/readme.txt/below", Type::Missing, Type::Missing, true},
        {"Data/soft", Type::Missing, Type::Missing, true}, // names are matched as they are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tree.TypeOf(At(c.path)), c.type) << c.path;
        EXPECT_EQ(tree.TargetTypeOf(At(c.path)), c.target) << c.path;
        if (c.type != Type::Missing)
            EXPECT_EQ(tree.ReachedWithoutLinks(At(c.path)), c.withoutLinks) << c.path;
    }
    EXPECT_EQ(tree.TypeOf(disc_.path().native()), Type::Folder);
}

// However many paths are asked about, each folder is read once, and a missing folder not at
// all: a catalogue of millions of items costs no call to the system for each.
TEST_F(DiscTreeTest, ReadsEachFolderOnce) {
    DiscTree tree(disc_.path().native());
    for (int n = 0; n < 1000; ++n) {
        tree.TypeOf(At("Data/Soft/Chess/setup.exe"));
        tree.TypeOf(At("Data/Soft/Item" + std::to_string(n) + "/Resize of foto.jpg"));
        tree.TypeOf(At("Data/Soft/Missing/Item" + std::to_string(n)));
    }
    EXPECT_EQ(tree.FoldersRead(), 4u); // the disc folder, Data, Soft, Chess
    const DiscTree::Listing& soft = tree.ListingOf(At("Data/Soft"));
    EXPECT_EQ(soft.error, 0);
    ASSERT_EQ(soft.entries.size(), 5u);
    EXPECT_EQ(soft.entries.front().name, "Chess"); // by name
    EXPECT_EQ(tree.FoldersRead(), 4u);
    EXPECT_EQ(tree.ListingOf(At("Data/Soft/Missing")).error, ENOENT);
}

// A folder that cannot be listed says why; what lies below it is asked of the system, which may
// still reach it by name.
TEST_F(DiscTreeTest, AFolderThatCannotBeListedSaysWhy) {
    fs::permissions(disc_.path() / "Data/Soft/Chess", fs::perms::owner_exec);
    const bool ran = test::RunWithoutPermissionOverride([&] {
        DiscTree tree(disc_.path().native());
        EXPECT_EQ(tree.ListingOf(At("Data/Soft/Chess")).error, EACCES);
        EXPECT_EQ(tree.TypeOf(At("Data/Soft/Chess/setup.exe")), Type::File);
        EXPECT_EQ(tree.TypeOf(At("Data/Soft/Chess/other")), Type::Missing);
        EXPECT_FALSE(tree.ReachedWithoutLinks(At("Data/Soft/Chess/setup.exe")));
    });
    fs::permissions(disc_.path() / "Data/Soft/Chess", fs::perms::owner_all);
    ASSERT_TRUE(ran);
}

} // namespace
} // namespace disc::check
