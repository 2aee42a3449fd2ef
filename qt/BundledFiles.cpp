/*
 * Points Qt at a program folder's own plugins and fonts: the plugin search path is replaced only
 * when the folder exists, and fonts are added in file-name order and counted by successful
 * additions.
 */
#include "qt/BundledFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

namespace disc {

void UseBundledPlugins(const QString& programFolder) {
    const QString plugins = programFolder + QStringLiteral("/plugins");
    if (QFileInfo(plugins).isDir())
        QCoreApplication::setLibraryPaths({plugins});
}

int LoadBundledFonts(const QString& programFolder) {
    const QDir fonts(programFolder + QStringLiteral("/fonts"));
    const QStringList files = fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    int added = 0;
    for (const QString& file : files)
        added += QFontDatabase::addApplicationFont(fonts.filePath(file)) >= 0 ? 1 : 0;
    return added;
}

} // namespace disc
