/*
 * Makes Qt use the plugins and fonts shipped in the program's folder, when those folders exist.
 */
#include "BundledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace disc {

void UseBundledPlugins(const QString& programFolder) {
    const QString plugins = programFolder + QStringLiteral("/plugins");
    // setLibraryPaths replaces the search list, so only the bundled folder is searched. Without
    // that folder, Qt keeps its own paths.
    if (QFileInfo(plugins).isDir())
        QCoreApplication::setLibraryPaths({plugins});
}

void LoadBundledFonts(const QString& programFolder) {
    const QDir fonts(programFolder + QStringLiteral("/fonts"));
    // Only .ttf files directly in the folder are added, in name order.
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}

} // namespace disc
