#include "qt/AppTitle.h"

#include "browser/AppTitle.h"
#include "qt/AutorunInf.h"
#include "text/Cp1251.h"

#include <QString>
#include <QStringDecoder>

namespace disc {

namespace {

// File names are bytes: UTF-8 on this system, Windows-1251 when copied from a Windows disc
// as they stand.
QString DecodeFileName(std::string_view name) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(name.data(), static_cast<qsizetype>(name.size())));
    if (!utf8.hasError())
        return text;
    return QString::fromStdU16String(Cp1251ToUtf16(name));
}

} // namespace

std::string AppTitleFromExecutable(std::string_view path) {
    const QString decoded = DecodeFileName(path);
    const std::u16string title =
        AppTitleFromPath(decoded.toStdU16String(), [](std::u16string_view rest) {
            // Lowered as letters, Cyrillic too.
            return QString::fromStdU16String(std::u16string(rest)).toLower().toStdU16String();
        });
    return QString::fromStdU16String(title).toStdString();
}

std::string AppTitleForDisc(const std::filesystem::path& disc, std::string_view executablePath) {
    if (const std::optional<std::string> program = DiscAutorunProgram(disc)) {
        std::string title = AppTitleFromExecutable(*program);
        if (!title.empty())
            return title;
    }
    return AppTitleFromExecutable(executablePath);
}

} // namespace disc
