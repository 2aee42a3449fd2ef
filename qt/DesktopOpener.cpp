/*
 * Turns a disc path or a web address into one encoded URL for the desktop opener.
 */
#include "qt/DesktopOpener.h"

#include "files/DiscPath.h"
#include "qt/FileUrl.h"
#include "qt/OpenedProgramEnvironment.h"

#include <QUrl>

namespace disc {

void DesktopOpener::OpenDiscPath(const std::string& windowsPath) {
    const std::filesystem::path path = ResolveDiscPath(discRoot_, windowsPath);
    // The result is not looked at.
    StartDesktopOpener(QString::fromLatin1(FileUrlOf(path).toEncoded()));
}

void DesktopOpener::OpenUrl(const std::string& url) {
    // Parsed in StrictMode. toEncoded gives percent-encoded ASCII, so reading it as Latin-1 loses
    // nothing.
    StartDesktopOpener(
        QString::fromLatin1(QUrl(QString::fromStdString(url), QUrl::StrictMode).toEncoded()));
}

} // namespace disc
