// Build-time tool: writes the program's icon (Artwork.h, ProgramIconImage) as a Windows icon
// file for the Windows program's resources, and so for the disc's autorun.inf:
//
//   make_program_icon <output.ico>
//
// Every size is a 32-bit bitmap with its alpha channel and an AND mask, which all Windows
// versions read. 256 px, which only Explorer's largest views ask for, is left out: as a
// bitmap it alone would weigh 256 KB in the program.

#include "artwork/Artwork.h"

#include <QGuiApplication>
#include <QSaveFile>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kIconSizes[] = {16, 20, 24, 32, 40, 48, 64};

void put16(QByteArray& out, std::uint16_t v) {
    out.append(char(v & 0xFF)).append(char(v >> 8));
}

void put32(QByteArray& out, std::uint32_t v) {
    put16(out, std::uint16_t(v & 0xFFFF));
    put16(out, std::uint16_t(v >> 16));
}

// The icon's entry: a BITMAPINFOHEADER of twice the height (colour rows, then the mask's),
// the pixels bottom-up as BGRA, then the AND mask, one bit a pixel, rows padded to 4 bytes.
QByteArray bitmapEntry(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int size = image.width();
    const int maskStride = ((size + 31) / 32) * 4;
    QByteArray out;
    put32(out, 40);
    put32(out, std::uint32_t(size));
    put32(out, std::uint32_t(size * 2));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0); // BI_RGB
    put32(out, std::uint32_t(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < size; ++x)
            put32(out, row[x]);
    }
    for (int y = size - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        QByteArray bits(maskStride, '\0');
        for (int x = 0; x < size; ++x) {
            if (qAlpha(row[x]) == 0)
                bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(bits);
    }
    return out;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_program_icon <output.ico>\n");
        return 2;
    }
    std::vector<QByteArray> entries;
    for (const int size : kIconSizes)
        entries.push_back(bitmapEntry(disc::artwork::ProgramIconImage(size)));

    QByteArray file;
    put16(file, 0);
    put16(file, 1); // an icon
    put16(file, std::uint16_t(entries.size()));
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        file.append(char(kIconSizes[i])).append(char(kIconSizes[i]));
        file.append('\0').append('\0'); // no palette, reserved
        put16(file, 1);                 // planes
        put16(file, 32);                // bits per pixel
        put32(file, std::uint32_t(entries[i].size()));
        put32(file, offset);
        offset += std::uint32_t(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        file.append(entry);

    QSaveFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size() || !out.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
