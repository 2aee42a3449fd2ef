#include "DesktopOpener.h"

#include "DiscPath.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace disc {

void DesktopOpener::OpenDiscPath(const std::string& windowsPath) {
    const std::filesystem::path path = ResolveDiscPath(discRoot_, windowsPath);
    const QString local = QFile::decodeName(QByteArray::fromStdString(path.string()));
    QDesktopServices::openUrl(QUrl::fromLocalFile(local)); // the result is not looked at
}

void DesktopOpener::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

} // namespace disc
