#include "DesktopOpener.h"

#include "DiscPath.h"
#include "OpenedProgramEnvironment.h"

#include <QFile>
#include <QUrl>

namespace disc {

// The Windows-style path is resolved under discRoot_ and decoded with the local file name
// encoding. It is then sent as a percent-encoded file URL.
void DesktopOpener::OpenDiscPath(const std::string& windowsPath) {
    const std::filesystem::path path = ResolveDiscPath(discRoot_, windowsPath);
    const QString local = QFile::decodeName(QByteArray::fromStdString(path.string()));
    // The result is not looked at.
    StartDesktopOpener(QString::fromLatin1(QUrl::fromLocalFile(local).toEncoded()));
}

void DesktopOpener::OpenUrl(const std::string& url) {
    // The string is parsed strictly and sent in its encoded form.
    StartDesktopOpener(
        QString::fromLatin1(QUrl(QString::fromStdString(url), QUrl::StrictMode).toEncoded()));
}

} // namespace disc
