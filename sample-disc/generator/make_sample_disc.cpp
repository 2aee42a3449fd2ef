// Writes the bundled sample disc: the catalogue in DB/ and the content tree in Data/.
// Usage: make_sample_disc <disc folder>   (DB/ and Data/ below it are wiped and rewritten)
// Run twice, it writes the same bytes: no clocks, no random seeds, fixed archive dates.

#include "sample-disc/generator/ContentFiles.h"
#include "sample-disc/generator/DiscItems.h"
#include "sample-disc/generator/DiscLayout.h"
#include "sample-disc/generator/ItemPictures.h"
#include "sample-disc/generator/Melody.h"
#include "sample-disc/generator/Wallpapers.h"

#include <QGuiApplication>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace disc::sample {

namespace {

constexpr int kJpegQuality = 80;

// Preview and enlarged sizes, used in turn for items that do not ask for their own.
// clang-format off
constexpr std::array<std::pair<int, int>, 10> kPreviewSizes{{
    {176, 132}, {200, 150}, {240, 180}, {292, 217}, {160, 120},
    {220, 165}, {256, 192}, {208, 156}, {280, 210}, {192, 144}}};
constexpr std::array<std::pair<int, int>, 12> kEnlargedSizes{{
    {480, 360}, {480, 360}, {480, 360}, {512, 384}, {480, 360}, {640, 480},
    {480, 360}, {480, 360}, {480, 360}, {480, 360}, {480, 360}, {560, 420}}};
// clang-format on

struct JpegOptions {
    bool grey = false;
    bool progressive = false;
};

void WriteJpeg(const fs::path& file, const QImage& image, JpegOptions options) {
    fs::create_directories(file.parent_path());
    const QImage pixels =
        image.convertToFormat(options.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    QImageWriter writer(QString::fromStdString(file.string()), "jpeg");
    writer.setQuality(kJpegQuality);
    writer.setOptimizedWrite(true);
    writer.setProgressiveScanWrite(options.progressive);
    if (!writer.write(pixels))
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 writer.errorString().toStdString());
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

void CheckField(std::string_view field, std::string_view name) {
    if (field.find_first_of("@\r\n") != std::string_view::npos)
        throw std::invalid_argument("a record field may not hold '@' or a line break: " +
                                    std::string(name));
}

// code@Name@PathFragment@Description[@more fields], as Windows-1251 bytes.
std::string RecordLine(const DiscItem& item, bool lowerFragment) {
    CheckField(item.name, item.name);
    CheckField(item.fragment, item.name);
    CheckField(item.description, item.name);
    std::string line(1, item.code);
    line += '@';
    line += item.name;
    line += '@';
    line += lowerFragment ? AsciiLower(item.fragment) : std::string(item.fragment);
    line += '@';
    line += item.description;
    if (!item.extraFields.empty()) {
        line += '@';
        line += item.extraFields;
    }
    return ToCp1251(line);
}

std::vector<std::string> EncodedLines(std::span<const std::string_view> lines) {
    std::vector<std::string> out;
    for (const auto line : lines)
        out.push_back(ToCp1251(line));
    return out;
}

void WriteCatalogue(const fs::path& root) {
    std::map<std::string_view, std::vector<std::string>> files;
    std::map<std::string_view, std::vector<std::string>> repeats; // added at the end, as a slip
    for (const RecordFile& file : RecordFiles()) {
        auto& lines = files[file.fileName];
        for (const DiscItem& item : file.items) {
            lines.push_back(RecordLine(item, false));
            if (!item.repeatedIn.empty())
                repeats[item.repeatedIn].push_back(RecordLine(item, true));
        }
    }
    for (const auto& [target, lines] : repeats) {
        const auto file = files.find(target);
        if (file == files.end())
            throw std::invalid_argument("a line is repeated in an unknown file: " +
                                        std::string(target));
        file->second.insert(file->second.end(), lines.begin(), lines.end());
    }
    const fs::path db = root / "DB";
    for (const auto& [name, lines] : files)
        WriteDiscFile(db / std::string(name), CrLfText(lines));
    WriteDiscFile(db / "Menu.mob", CrLfText(EncodedLines(MenuLines())));
    WriteDiscFile(db / "AboutManual.mob", CrLfText(EncodedLines(AboutManualLines())));
    WriteDiscFile(db / "AboutMIDI.mob", CrLfText(EncodedLines(AboutMidiLines())));
}

std::vector<std::string> ArticleParagraphs(const DiscItem& item) {
    std::vector<std::string> paragraphs{std::string(item.description)};
    std::string_view body = item.articleBody;
    while (!body.empty()) {
        const size_t end = std::min(body.find('\n'), body.size());
        paragraphs.emplace_back(body.substr(0, end));
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return paragraphs;
}

std::string MidiBytes(const DiscItem& item, std::string_view trackName) {
    if (item.melody.empty())
        throw std::invalid_argument("a melody item without notes: " + std::string(item.name));
    return MidiFile(ParseMelody(item.melody), trackName);
}

std::string StripExtension(std::string_view name) {
    return std::string(name.substr(0, name.rfind('.')));
}

// The content of an item whose fragment names a file.
std::string FileContent(const DiscItem& item) {
    const std::string_view name = LastName(item.fragment);
    const std::string extension = AsciiLower(name.substr(name.rfind('.')));
    if (extension == ".htm")
        return HtmlPage(item.name, ArticleParagraphs(item));
    if (extension == ".mid")
        return MidiBytes(item, StripExtension(name));
    if (extension == ".txt")
        return ManualText(item.name, item.description);
    if (extension == ".exe")
        return ExePlaceholder(StripExtension(name));
    throw std::invalid_argument("no content for " + std::string(item.fragment));
}

// The files inside an item's folder.
void WriteFolderContent(const fs::path& folder, const DiscItem& item, Shelf shelf) {
    const std::string leaf(LastName(item.fragment));
    switch (shelf) {
    case Shelf::Java: {
        const std::string jar = JarFile(leaf);
        WriteDiscFile(folder / (leaf + ".jar"), jar);
        WriteDiscFile(folder / (leaf + ".jad"), JadFile(leaf, jar.size()));
        break;
    }
    case Shelf::Midi:
        WriteDiscFile(folder / (AsciiLower(leaf) + ".mid"), MidiBytes(item, leaf));
        break;
    case Shelf::Manual:
        WriteDiscFile(folder / "manual.htm", ManualPage(item.name, item.description));
        break;
    case Shelf::Soft:
        if (IsPhoneScreen(item.art)) {
            WriteDiscFile(folder / (leaf + ".sis"), SisPlaceholder(leaf));
            WriteDiscFile(
                folder / "readme.txt",
                ProgramReadme(item.name, item.description,
                              "скопируйте файл " + leaf + ".sis в телефон и откройте его."));
        } else {
            WriteDiscFile(folder / "setup.exe", ExePlaceholder(leaf));
            WriteDiscFile(folder / "readme.txt",
                          ProgramReadme(item.name, item.description,
                                        "запустите setup.exe и следуйте указаниям мастера."));
        }
        break;
    case Shelf::Article:
        WriteDiscFile(folder / "index.htm", HtmlPage(item.name, ArticleParagraphs(item)));
        break;
    }
}

void WriteItem(const fs::path& root, const DiscItem& item, size_t pictureIndex) {
    const SectionFolders folders = FoldersFor(item.code);
    const std::string onDisk(item.folderOnDisk.empty() ? item.fragment : item.folderOnDisk);
    if (AsciiLower(onDisk) != AsciiLower(item.fragment))
        throw std::invalid_argument("a folder on disk must differ from its fragment in case only");
    const std::string launch = std::string(folders.contentPrefix) + onDisk;
    if (NamesFile(item.fragment)) {
        WriteDiscFile(DiskPath(root, launch), FileContent(item));
        return; // a file cannot also be the folder of its pictures
    }
    const fs::path folder = DiskPath(root, launch);
    fs::create_directories(folder);
    WriteFolderContent(folder, item, folders.shelf);
    if (item.noPreview)
        return;

    const auto [pw, ph] = kPreviewSizes[pictureIndex % kPreviewSizes.size()];
    const QSize previewSize =
        item.previewWidth > 0 ? QSize(item.previewWidth, item.previewHeight) : QSize(pw, ph);
    std::string previewFile(folders.previewFile);
    if (!item.previewFileOnDisk.empty()) {
        previewFile = '\\';
        previewFile += item.previewFileOnDisk;
    }
    WriteJpeg(DiskPath(root, launch + previewFile), PreviewPicture(item, previewSize),
              {item.greyPreview, item.progressivePreview});
    if (item.noEnlarged)
        return;
    const auto [ew, eh] = kEnlargedSizes[pictureIndex % kEnlargedSizes.size()];
    WriteJpeg(DiskPath(root, std::string(folders.enlargedPrefix) + onDisk + "\\foto.jpg"),
              EnlargedPicture(item, QSize(ew, eh)), {});
}

void MakeSampleDisc(const fs::path& root) {
    if (!fs::is_directory(root))
        throw std::invalid_argument("not a folder: " + root.string());
    fs::remove_all(root / "DB");
    fs::remove_all(root / "Data");
    WriteCatalogue(root);
    size_t pictureIndex = 0;
    for (const RecordFile& file : RecordFiles()) {
        for (const DiscItem& item : file.items)
            WriteItem(root, item, pictureIndex++);
    }
    const fs::path pictures = DiskPath(root, ".\\Data\\Pictures");
    for (const Wallpaper& w : Wallpapers())
        WriteJpeg(pictures / std::string(w.fileName),
                  WallpaperPicture(w.kind, QSize(w.width, w.height)), {});
    const fs::path video = DiskPath(root, ".\\Data\\Video");
    for (const auto clip : VideoClips())
        WriteDiscFile(video / std::string(clip), ThreeGpPlaceholder());
}

} // namespace

} // namespace disc::sample

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv); // fonts for the pictures' text
    if (argc != 2) {
        std::cerr << "usage: make_sample_disc <disc folder>\n";
        return 2;
    }
    try {
        disc::sample::MakeSampleDisc(fs::path(argv[1]));
    } catch (const std::exception& e) {
        std::cerr << "make_sample_disc: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
