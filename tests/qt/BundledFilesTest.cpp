/*
 * Tests the helpers that take fonts and plugins from a program's own folder. LoadBundledFonts is
 * expected to return how many fonts it added from the folder's "fonts" subfolder, and
 * UseBundledPlugins to replace the plugin search list only when a "plugins" subfolder exists. Each
 * case builds its own throwaway folder with TempDir, and the plugin test puts the process-wide
 * library path list back when it ends.
 */
#include "qt/BundledFiles.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <gtest/gtest.h>

namespace disc {
namespace {

// Turns the native path into a QString the way Qt decodes file names, so a path with non-ASCII
// bytes reads back as Qt itself would read it.
QString Folder(const test::TempDir& dir) {
    return QFile::decodeName(dir.path().string().c_str());
}

TEST(LoadBundledFonts, AddsTheFolderFontsAndPassesOverDamagedOnes) {
    // One real TrueType file is needed to copy into the folder, so the test skips on systems
    // without this one.
    const char* const installed = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
    if (!QFile::exists(QString::fromLatin1(installed)))
        GTEST_SKIP() << installed << " is not installed";
    test::TempDir withFonts;
    std::filesystem::create_directories(withFonts.path() / "fonts");
    std::filesystem::copy_file(installed, withFonts.path() / "fonts/LiberationSans-Bold.ttf");
    withFonts.Write("fonts/damaged.ttf", "not a font at all");
    withFonts.Write("fonts/LICENSE", "SIL Open Font License");
    // Only the copied font counts: the damaged file and the LICENSE file add nothing, so the
    // result is 1.
    EXPECT_EQ(LoadBundledFonts(Folder(withFonts)), 1);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));

    test::TempDir withoutFonts;
    EXPECT_EQ(LoadBundledFonts(Folder(withoutFonts)), 0);
    // A plain file named "fonts" where the folder is expected also adds nothing.
    withoutFonts.Write("fonts", "a file where the folder would be");
    EXPECT_EQ(LoadBundledFonts(Folder(withoutFonts)), 0);
}

TEST(UseBundledPlugins, SearchesOnlyTheFolderPluginsWhenItHasThem) {
    const QStringList before = QCoreApplication::libraryPaths();
    test::TempDir withoutPlugins;
    UseBundledPlugins(Folder(withoutPlugins));
    EXPECT_EQ(QCoreApplication::libraryPaths(), before);

    test::TempDir withPlugins;
    std::filesystem::create_directories(withPlugins.path() / "plugins/platforms");
    UseBundledPlugins(Folder(withPlugins));
    EXPECT_EQ(QCoreApplication::libraryPaths(), QStringList{Folder(withPlugins) + "/plugins"});
    // The library path list is global, so it is restored for whatever runs next.
    QCoreApplication::setLibraryPaths(before);
}

} // namespace
} // namespace disc
