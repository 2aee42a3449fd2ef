// Build-time tool: paints the window's artwork at the common pixel ratios with the program's
// own painting code and writes it as a C++ source defining prerenderedPictures()
// (PrerenderedArtwork.h): raw at ratio 1, where start-up uses it as it is, run-length coded at
// ratio 2, where raw pixels would quadruple the program's size.
//
//   prerender_artwork <output.cpp>
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "PaintedArtwork.h"
#include "PrerenderedArtwork.h"
#include "RunLengthImage.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

using disc::artwork::detail::Coding;
using disc::artwork::detail::Picture;

struct Ratio {
    int percent;
    Coding coding;
};
constexpr Ratio kRatios[] = {{100, Coding::Raw}, {200, Coding::Runs}};

struct Entry {
    QString array;
    Picture picture;
    Ratio ratio;
    QSize size;
};

std::vector<std::uint32_t> rawWords(const QImage& image) {
    std::vector<std::uint32_t> words;
    words.reserve(std::size_t(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        words.insert(words.end(), row, row + image.width());
    }
    return words;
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

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    QTextStream out(&file);
    out << "// Generated at build time by prerender_artwork from the painting code; do not edit.\n"
           "#include \"PrerenderedArtwork.h\"\n\n"
           "namespace disc::artwork::detail {\n"
           "namespace {\n";
    std::vector<Entry> entries;
    for (const Picture picture : disc::artwork::detail::kPictures) {
        for (const Ratio ratio : kRatios) {
            const QImage image =
                disc::artwork::detail::paintPicture(picture, ratio.percent / 100.0);
            if (image.isNull() || image.format() != QImage::Format_RGB32) {
                std::fprintf(stderr, "%s at %d%% cannot be painted\n", pictureName(picture),
                             ratio.percent);
                return 1;
            }
            const bool raw = ratio.coding == Coding::Raw;
            const std::vector<std::uint32_t> words =
                raw ? rawWords(image) : disc::artwork::detail::encodeRuns(image);
            if (!raw && disc::artwork::detail::decodeRuns(words, image.size()) != image) {
                std::fprintf(stderr, "%s at %d%% does not survive coding\n", pictureName(picture),
                             ratio.percent);
                return 1;
            }
            const QString array = QStringLiteral("k%1At%2")
                                      .arg(QLatin1String(pictureName(picture)))
                                      .arg(ratio.percent);
            out << "\nalignas(16) constexpr std::uint32_t " << array << "[] = {";
            for (std::size_t i = 0; i < words.size(); ++i) {
                out << (i % 10 == 0 ? "\n    " : " ") << "0x"
                    << QString::number(words[i], 16).rightJustified(8, u'0') << ',';
            }
            out << "\n};\n";
            entries.push_back({array, picture, ratio, image.size()});
        }
    }
    out << "\n} // namespace\n\n"
           "std::span<const PrerenderedPicture> prerenderedPictures() {\n"
           "    static constexpr PrerenderedPicture kPictures[] = {\n";
    for (const Entry& entry : entries) {
        out << "        {Picture::" << pictureName(entry.picture) << ", " << entry.ratio.percent
            << ", QSize(" << entry.size.width() << ", " << entry.size.height() << "), "
            << (entry.ratio.coding == Coding::Raw ? "Coding::Raw" : "Coding::Runs") << ", "
            << entry.array << "},\n";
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
