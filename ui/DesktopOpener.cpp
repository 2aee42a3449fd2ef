#include "DesktopOpener.h"

#include "DiscPath.h"
#include "FileUrl.h"

#include <QDesktopServices>
#include <QUrl>

namespace disc {

void DesktopOpener::OpenDiscPath(const std::string& windowsPath) {
    const std::filesystem::path path = ResolveDiscPath(discRoot_, windowsPath);
    QDesktopServices::openUrl(FileUrlOf(path)); // the result is not looked at
}

void DesktopOpener::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

} // namespace disc
