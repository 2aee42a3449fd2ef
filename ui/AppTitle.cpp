#include "ui/AppTitle.h"

#include "catalogue/Cp1251.h"
#include "ui/AutorunInf.h"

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
    // Both separators: the name of a Linux executable follows the last "/".
    const size_t slash = path.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    const QString text = DecodeFileName(name);
    if (text.isEmpty())
        return {};
    // The first character is kept as written; the rest are lowered as letters, Cyrillic too.
    const qsizetype first = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return (text.left(first) + text.mid(first).toLower()).toStdString();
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
