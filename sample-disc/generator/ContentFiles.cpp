#include "sample-disc/generator/ContentFiles.h"

#include <QString>
#include <QStringEncoder>

#include <array>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace disc::sample {

namespace {

// Every file in the sample's archives carries the same date, so the output never changes.
constexpr uint16_t kDosTime = (12 << 11);                           // 12:00:00
constexpr uint16_t kDosDate = ((2006 - 1980) << 9) | (3 << 5) | 14; // 2006-03-14

constexpr std::string_view kVendor = "Mobile Fun Studio";

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

struct ZipEntry {
    std::string name;
    std::string data;
};

// A ZIP archive with stored (uncompressed) entries.
std::string StoredZip(const std::vector<ZipEntry>& entries) {
    std::string archive;
    std::string directory;
    for (const auto& e : entries) {
        const uint32_t crc = Crc32(e.data);
        const auto size = static_cast<uint32_t>(e.data.size());
        const auto offset = static_cast<uint32_t>(archive.size());

        Put32(archive, 0x04034b50);
        Put16(archive, 10);
        Put16(archive, 0);
        Put16(archive, 0);
        Put16(archive, kDosTime);
        Put16(archive, kDosDate);
        Put32(archive, crc);
        Put32(archive, size);
        Put32(archive, size);
        Put16(archive, static_cast<uint32_t>(e.name.size()));
        Put16(archive, 0);
        archive += e.name;
        archive += e.data;

        Put32(directory, 0x02014b50);
        Put16(directory, 20);
        Put16(directory, 10);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, kDosTime);
        Put16(directory, kDosDate);
        Put32(directory, crc);
        Put32(directory, size);
        Put32(directory, size);
        Put16(directory, static_cast<uint32_t>(e.name.size()));
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put16(directory, 0);
        Put32(directory, 0);
        Put32(directory, offset);
        directory += e.name;
    }
    const auto directoryOffset = static_cast<uint32_t>(archive.size());
    archive += directory;
    Put32(archive, 0x06054b50);
    Put16(archive, 0);
    Put16(archive, 0);
    Put16(archive, static_cast<uint32_t>(entries.size()));
    Put16(archive, static_cast<uint32_t>(entries.size()));
    Put32(archive, static_cast<uint32_t>(directory.size()));
    Put32(archive, directoryOffset);
    Put16(archive, 0);
    return archive;
}

std::string MidletAttributes(std::string_view name) {
    std::string text;
    text += "MIDlet-1: " + std::string(name) + ", /icon.png, " + std::string(name) + "Midlet\r\n";
    text += "MIDlet-Name: " + std::string(name) + "\r\n";
    text += "MIDlet-Vendor: " + std::string(kVendor) + "\r\n";
    text += "MIDlet-Version: 1.0.3\r\n";
    text += "MicroEdition-Configuration: CLDC-1.0\r\n";
    text += "MicroEdition-Profile: MIDP-2.0\r\n";
    return text;
}

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // clang-format off
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
        // clang-format on
    }
    return out;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kManualChapters{{
    {"Знакомство с телефоном",
     "Внешний вид, назначение клавиш и значки на экране. Перед первым включением полностью "
     "зарядите аккумулятор."},
    {"Звонки", "Наберите номер и нажмите клавишу вызова. Чтобы ответить на звонок, нажмите ту "
               "же клавишу, чтобы отклонить — клавишу отбоя."},
    {"Сообщения", "Меню «Сообщения» — «Новое». Для ввода русских букв нажимайте «#», пока в "
                  "углу экрана не появится «Абв»."},
    {"Мелодии и картинки", "Свои мелодии и обои копируйте в папки «Звуки» и «Картинки». "
                           "Мелодию звонка выбирают в меню «Профили»."},
    {"Настройки", "Дата и время, язык, яркость экрана, блокировка клавиатуры и защита PIN-кодом."},
}};

} // namespace

std::string ToCp1251(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("this Qt has no Windows-1251 encoder");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        throw std::invalid_argument("text without a Windows-1251 form: " + std::string(utf8));
    return bytes.toStdString();
}

std::string CrLfText(std::span<const std::string> lines) {
    std::string text;
    for (const auto& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void WriteDiscFile(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string JarFile(std::string_view midletName) {
    std::string manifest = "Manifest-Version: 1.0\r\n";
    manifest += MidletAttributes(midletName);
    manifest += "\r\n";
    return StoredZip({{"META-INF/MANIFEST.MF", manifest}});
}

std::string JadFile(std::string_view midletName, size_t jarSize) {
    std::string text = MidletAttributes(midletName);
    text += "MIDlet-Jar-Size: " + std::to_string(jarSize) + "\r\n";
    text += "MIDlet-Jar-URL: " + std::string(midletName) + ".jar\r\n";
    return text;
}

std::string ExePlaceholder(std::string_view productName) {
    std::string bytes = "MZ";
    bytes.resize(64, '\0');
    bytes += "Sample disc placeholder: the " + std::string(productName) +
             " installer is not included.\r\n$";
    return bytes;
}

std::string SisPlaceholder(std::string_view productName) {
    std::string bytes("\x19\x04\x00\x10\x6D\x00\x00\x10", 8); // Symbian installer UIDs
    bytes +=
        "Sample disc placeholder: the " + std::string(productName) + " package is not included.";
    return bytes;
}

std::string ThreeGpPlaceholder() {
    std::string bytes;
    const auto box = [&bytes](std::string_view type, std::string_view payload) {
        const auto size = static_cast<uint32_t>(8 + payload.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((size >> shift) & 0xFF));
        bytes += type;
        bytes += payload;
    };
    box("ftyp", std::string_view("3gp4\0\0\x02\0"
                                 "3gp4isom",
                                 16));
    box("free", "sample disc placeholder, no video");
    return bytes;
}

std::string HtmlPage(std::string_view title, std::span<const std::string> paragraphs) {
    std::vector<std::string> lines{
        "<html>",
        "<head>",
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\">",
        "<title>" + HtmlEscaped(title) + "</title>",
        "</head>",
        "<body bgcolor=\"#FFFFFF\" text=\"#000000\">",
        "<h2>" + HtmlEscaped(title) + "</h2>",
    };
    for (const auto& p : paragraphs)
        lines.push_back("<p>" + HtmlEscaped(p) + "</p>");
    lines.push_back("<hr>");
    lines.push_back("<p><small>Мобильный диск. Все статьи публикуются с разрешения "
                    "авторов.</small></p>");
    lines.push_back("</body>");
    lines.push_back("</html>");
    return ToCp1251(CrLfText(lines));
}

std::string ManualPage(std::string_view model, std::string_view summary) {
    std::vector<std::string> paragraphs{std::string(summary)};
    int chapter = 1;
    for (const auto& [heading, text] : kManualChapters)
        paragraphs.push_back(std::to_string(chapter++) + ". " + std::string(heading) + ". " +
                             std::string(text));
    return HtmlPage(std::string(model) + ". Руководство пользователя", paragraphs);
}

std::string ManualText(std::string_view model, std::string_view summary) {
    std::vector<std::string> lines{std::string(model), std::string(summary), ""};
    int chapter = 1;
    for (const auto& [heading, text] : kManualChapters) {
        lines.push_back(std::to_string(chapter++) + ". " + std::string(heading));
        lines.push_back(std::string(text));
        lines.push_back("");
    }
    return ToCp1251(CrLfText(lines));
}

std::string ProgramReadme(std::string_view name, std::string_view description,
                          std::string_view howToInstall) {
    const std::vector<std::string> lines{
        std::string(name),
        "",
        std::string(description),
        "",
        "Установка: " + std::string(howToInstall),
    };
    return ToCp1251(CrLfText(lines));
}

} // namespace disc::sample
