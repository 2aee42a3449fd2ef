/*
 * Builds the bytes of the sample disc's files and writes them out: Windows-1251 texts and HTML
 * pages, plus small placeholder programs and clips. The text builders assemble UTF-8 with CR LF
 * line ends and pass the result through ToCp1251 last, so one character with no Windows-1251 form
 * aborts the whole file. The JAR is a real single-entry stored ZIP built by StoredZip. JadFile
 * describes that JAR by its size, so each JAR must be built before its JAD.
 */
#include "sample-disc/generator/ContentFiles.h"

#include "text/Cp1251.h"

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

// Bitwise CRC-32 over the stored bytes, which each ZIP header must carry. The mask 0u - (crc & 1u)
// is all ones when the low bit is set and zero otherwise, so the polynomial is XORed in only in
// that case, without a branch.
uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= static_cast<uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Little-endian fields of 2 or 4 bytes.
void Put(std::string& out, std::initializer_list<std::pair<int, uint32_t>> fields) {
    // Each pair is a byte count and a value, written low byte first. For example, {2, 0x1234}
    // appends 0x34 then 0x12, and any value bits above the count are dropped.
    for (const auto& [bytes, value] : fields) {
        for (int i = 0; i < bytes; ++i)
            out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A ZIP archive of one stored (uncompressed) file.
std::string StoredZip(std::string_view name, std::string_view data) {
    // CRC, sizes and offsets are all held in 32 bits, so the data and the whole archive must stay
    // below 4 GiB.
    const uint32_t crc = Crc32(data), size = static_cast<uint32_t>(data.size());
    const auto nameSize = static_cast<uint32_t>(name.size());
    std::string zip;
    // clang-format off
    Put(zip, {{4, 0x04034b50}, {2, 10}, {2, 0}, {2, 0}, {2, kDosTime}, {2, kDosDate}, {4, crc},
              {4, size}, {4, size}, {2, nameSize}, {2, 0}});
    zip += name;
    zip += data;
    // The central directory starts right after the data. Its offset is kept here because the
    // closing record must state both where the directory begins and how long it is.
    const auto directory = static_cast<uint32_t>(zip.size());
    Put(zip, {{4, 0x02014b50}, {2, 20}, {2, 10}, {2, 0}, {2, 0}, {2, kDosTime}, {2, kDosDate},
              {4, crc}, {4, size}, {4, size}, {2, nameSize}, {2, 0}, {2, 0}, {2, 0}, {2, 0},
              {4, 0}, {4, 0}});
    zip += name;
    // The directory length is the current size minus its start. For a 20-byte name such as the
    // manifest's, that is the 46 fixed bytes plus 20, giving 66.
    Put(zip, {{4, 0x06054b50}, {2, 0}, {2, 0}, {2, 1}, {2, 1},
              {4, static_cast<uint32_t>(zip.size()) - directory}, {4, directory}, {2, 0}});
    // clang-format on
    return zip;
}

// Shared by the manifest and the JAD so that both declare identical attributes. The MIDlet class
// name is the given name with "Midlet" appended.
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

// Works byte by byte on UTF-8, which is sound because the four escaped characters are ASCII and
// never occur inside a multibyte sequence. Single quotes pass through unchanged.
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
    // Converts the bytes back to UTF-8 and throws if they differ from the input, so a lossy
    // conversion is caught before anything is written.
    std::string bytes = Utf8ToCp1251(utf8);
    if (Cp1251ToUtf8(bytes) != utf8)
        throw std::invalid_argument("text without a Windows-1251 form: " + std::string(utf8));
    return bytes;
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
    // The file is truncated, so an existing file is fully replaced. It is closed before the check
    // so that a failure while flushing the buffer also throws.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

std::string JarFile(std::string_view midletName) {
    std::string manifest = "Manifest-Version: 1.0\r\n";
    manifest += MidletAttributes(midletName);
    // The manifest ends with an empty line after its attributes.
    manifest += "\r\n";
    return StoredZip("META-INF/MANIFEST.MF", manifest);
}

std::string JadFile(std::string_view midletName, size_t jarSize) {
    std::string text = MidletAttributes(midletName);
    // jarSize should be the length of JarFile's result for the same name. The URL is a bare file
    // name, so the JAR has to sit beside the JAD.
    text += "MIDlet-Jar-Size: " + std::to_string(jarSize) + "\r\n";
    text += "MIDlet-Jar-URL: " + std::string(midletName) + ".jar\r\n";
    return text;
}

std::string ExePlaceholder(std::string_view productName) {
    std::string bytes = "MZ";
    // The two-byte marker is padded with zero bytes up to 64 bytes, so the message text always
    // starts at offset 64.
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
        // Each box is a 4-byte big-endian length that counts its own 8-byte header, followed by
        // the 4-character type and the payload. The 16-byte ftyp payload gives 24, and the
        // 33-character free text gives 41.
        const auto size = static_cast<uint32_t>(8 + payload.size());
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<char>((size >> shift) & 0xFF));
        bytes += type;
        bytes += payload;
    };
    // The length is given explicitly because the payload contains NUL bytes, which would cut a
    // string_view taken from a plain literal short.
    box("ftyp", std::string_view("3gp4\0\0\x02\0"
                                 "3gp4isom",
                                 16));
    box("free", "sample disc placeholder, no video");
    return bytes;
}

std::string HtmlPage(std::string_view title, std::span<const std::string> paragraphs) {
    // Escaped once and used both as the window title and as the page heading.
    const std::string heading = HtmlEscaped(title);
    std::string page =
        "<html>\r\n<head>\r\n<meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1251\">\r\n<title>" +
        heading + "</title>\r\n</head>\r\n<body bgcolor=\"#FFFFFF\" text=\"#000000\">\r\n<h2>" +
        heading + "</h2>\r\n";
    for (const auto& p : paragraphs)
        page += "<p>" + HtmlEscaped(p) + "</p>\r\n";
    // The whole page, footer included, is converted here to match the charset the meta tag
    // declares. A paragraph character with no Windows-1251 form throws at this point.
    return ToCp1251(page + "<hr>\r\n<p><small>Мобильный диск. Все статьи публикуются с разрешения "
                           "авторов.</small></p>\r\n</body>\r\n</html>\r\n");
}

std::string ManualPage(std::string_view model, std::string_view summary) {
    std::vector<std::string> paragraphs{std::string(summary)};
    int chapter = 1;
    // Chapters are numbered from 1 and follow the summary paragraph, so the first one reads "1.
    // Heading. Text".
    for (const auto& [heading, text] : kManualChapters)
        paragraphs.push_back(std::to_string(chapter++) + ". " + std::string(heading) + ". " +
                             std::string(text));
    return HtmlPage(std::string(model) + ". Руководство пользователя", paragraphs);
}

std::string ManualText(std::string_view model, std::string_view summary) {
    // The layout is the model, then the summary, then a blank line, then three lines per chapter:
    // number and heading, text, and a blank line. The output therefore ends in an empty CR LF
    // line.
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
    // The layout is the name, a blank line, the description, a blank line, and then the
    // installation line.
    return ToCp1251(std::string(name) + "\r\n\r\n" + std::string(description) +
                    "\r\n\r\nУстановка: " + std::string(howToInstall) + "\r\n");
}

} // namespace disc::sample
