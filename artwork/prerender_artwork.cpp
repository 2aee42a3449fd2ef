// Build-time tool: paints the window's artwork at the common pixel ratios with the program's
// own painting code and writes it as a C++ source defining prerenderedPictures()
// (ArtworkPictures.h), run-length coded: a fraction of the raw size, and what the window
// draws from without ever holding a whole picture's pixels. The source needs no toolkit: the
// Windows build compiles the same file.
//
//   prerender_artwork <output.cpp>
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "artwork/ArtworkFont.h"
#include "artwork/ArtworkPictures.h"
#include "artwork/PaintedArtwork.h"
#include "artwork/RunLengthImage.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

using disc::artwork::detail::Picture;

constexpr int kRatios[] = {100, 200};

struct Entry {
    QString array;
    Picture picture;
    int percent;
    QSize size;
    std::uint64_t pixelHash;
};

std::uint64_t pixelHash(const QImage& image) {
    disc::artwork::detail::PixelHash hash;
    for (int y = 0; y < image.height(); ++y) {
        hash.Add({reinterpret_cast<const std::uint32_t*>(image.constScanLine(y)),
                  std::size_t(image.width())});
    }
    return hash.value();
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: prerender_artwork <output.cpp>\n");
        return 2;
    }

    // Painted in another font, the artwork would differ from what the program paints where the
    // font is there (and from the disc's, which carries it): the build stops instead.
    using disc::artwork::detail::kArtworkFamily;
    for (const bool bold : {false, true}) {
        const QFontInfo font(disc::artwork::detail::artworkFont(20, bold));
        if (font.family() != QLatin1String(kArtworkFamily)) {
            std::fprintf(stderr,
                         "prerender_artwork: the artwork's font %s%s is missing (found %s): "
                         "install %s and build again\n",
                         kArtworkFamily, bold ? " Bold" : "", qPrintable(font.family()),
                         disc::artwork::detail::kArtworkFontPackage);
            return 1;
        }
    }

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated at build time by prerender_artwork from the painting code; do not edit.\n"
           "#include \"artwork/ArtworkPictures.h\"\n\n"
           "namespace disc::artwork::detail {\n"
           "namespace {\n";
    std::vector<Entry> entries;
    for (const Picture picture : disc::artwork::detail::kPictures) {
        for (const int percent : kRatios) {
            const QImage image = disc::artwork::detail::paintPicture(picture, percent / 100.0);
            if (image.isNull() || image.format() != QImage::Format_RGB32) {
                std::fprintf(stderr, "%s at %d%% cannot be painted\n", pictureName(picture),
                             percent);
                return 1;
            }
            const std::vector<std::uint32_t> words = disc::artwork::detail::encodeRuns(image);
            if (disc::artwork::detail::decodeRuns(words, image.size()) != image) {
                std::fprintf(stderr, "%s at %d%% does not survive coding\n", pictureName(picture),
                             percent);
                return 1;
            }
            const QString array =
                QStringLiteral("k%1At%2").arg(QLatin1String(pictureName(picture))).arg(percent);
            out << "\nalignas(16) constexpr std::uint32_t " << array << "[] = {";
            for (std::size_t i = 0; i < words.size(); ++i) {
                out << (i % 10 == 0 ? "\n    " : " ") << "0x"
                    << QString::number(words[i], 16).rightJustified(8, u'0') << ',';
            }
            out << "\n};\n";
            entries.push_back({array, picture, percent, image.size(), pixelHash(image)});
        }
    }
    out << "\n} // namespace\n\n"
           "std::span<const PrerenderedPicture> prerenderedPictures() {\n"
           "    static constexpr PrerenderedPicture kPictures[] = {\n";
    for (const Entry& entry : entries) {
        out << "        {Picture::" << pictureName(entry.picture) << ", " << entry.percent << ", "
            << entry.size.width() << ", " << entry.size.height() << ", " << entry.array << ", 0x"
            << QString::number(entry.pixelHash, 16) << "ull},\n";
    }
    out << "    };\n"
           "    return kPictures;\n"
           "}\n\n"
           "} // namespace disc::artwork::detail\n";
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
