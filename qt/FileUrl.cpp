/*
 * Builds a file URL from a path's raw bytes, made absolute against the current directory.
 */
#include "qt/FileUrl.h"

#include <QByteArray>

namespace disc {

QUrl FileUrlOf(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path absolute =
        path.is_absolute() ? path : std::filesystem::absolute(path, ec);
    const QByteArray bytes = QByteArray::fromStdString(absolute.native());
    // All bytes except '/' and unreserved ASCII become %XX, so names that are not UTF-8 survive.
    return QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"), QUrl::StrictMode);
}

} // namespace disc
