// Writes the bundled sample disc: the catalogue in DB/ and the content tree in Data/.
// Usage: make_sample_disc <disc folder>   (DB/ and Data/ below it are wiped and rewritten)
// Run anywhere, it writes the same bytes: no clocks, no randomness, fixed archive dates, the
// pictures painted with integer arithmetic in one font file and written with fixed settings.

#include "catalogue/SectionTable.h"
#include "sample-disc/generator/CatalogueFile.h"
#include "sample-disc/generator/ContentFiles.h"
#include "sample-disc/generator/ItemPicture.h"
#include "sample-disc/generator/JpegFile.h"
#include "sample-disc/generator/Melody.h"
#include "sample-disc/generator/Typeface.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace disc::sample {

namespace {

// What a section holds decides what goes into an item's folder and what its pictures show;
// where it lives comes from the browser's own section table.
enum class Shelf { Java, Midi, Manual, PhoneSoft, PcSoft, Article };

// clang-format off
// Sections 1 to 19, codes 1 to 9, A to I and K.
constexpr std::array<Shelf, kSectionCount> kShelves{
    Shelf::Java, Shelf::Java, Shelf::Article, Shelf::Midi, Shelf::Midi, Shelf::PcSoft,
    Shelf::Article, Shelf::PcSoft, Shelf::Article, Shelf::PcSoft, Shelf::Article, Shelf::Manual,
    Shelf::Article, Shelf::PhoneSoft, Shelf::Article, Shelf::PcSoft, Shelf::PcSoft,
    Shelf::Article, Shelf::PhoneSoft};

// Preview and enlarged sizes, used in turn for items that do not ask for their own.
constexpr std::array<std::pair<int, int>, 10> kPreviewSizes{{
    {176, 132}, {200, 150}, {240, 180}, {292, 217}, {160, 120},
    {220, 165}, {256, 192}, {208, 156}, {280, 210}, {192, 144}}};
constexpr std::array<std::pair<int, int>, 12> kEnlargedSizes{{
    {480, 360}, {480, 360}, {480, 360}, {512, 384}, {480, 360}, {640, 480},
    {480, 360}, {480, 360}, {480, 360}, {480, 360}, {480, 360}, {560, 420}}};
// What the pictures of each shelf's items show, in the order of Shelf.
constexpr std::array<Frame, 6> kFrames{Frame::Phone, Frame::Stave,   Frame::Phone,
                                       Frame::Phone, Frame::Desktop, Frame::Page};
// clang-format on

// The wallpapers of Data/Pictures (the folder sub-items open it) and the clips of Data/Video.
struct Wallpaper {
    std::string_view fileName;
    int width, height;
    std::string_view title;
};
constexpr std::array<Wallpaper, 5> kWallpapers{
    {{"sunset_176x220.jpg", 176, 220, "Закат"},
     {"mountains_240x320.jpg", 240, 320, "Горы"},
     {"night_city_240x320.jpg", 240, 320, "Ночной город"},
     {"meadow_128x160.jpg", 128, 160, "Луг"},
     {"waves_176x208.jpg", 176, 208, "Волны"}}};
constexpr std::array<std::string_view, 3> kVideoClips{"sea_176x144.3gp", "fireworks_176x144.3gp",
                                                      "funny_cats_128x96.3gp"};

std::string_view LastName(std::string_view windowsPath) {
    const size_t slash = windowsPath.find_last_of('\\');
    return slash == std::string_view::npos ? windowsPath : windowsPath.substr(slash + 1);
}

// ".\Data\Soft\Chess\foto.jpg" below `root` on this system.
fs::path DiskPath(const fs::path& root, std::string_view windowsPath) {
    std::string path(windowsPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    return (root / path).lexically_normal();
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

// The record files, the lines some repeat from others at their end (a publisher's slip: the
// path fragment in lower case), and the menu and about files.
void WriteCatalogue(const fs::path& root, const CatalogueSource& source) {
    std::map<std::string, std::vector<std::string>> files;
    for (const RecordFile& file : source.recordFiles) {
        for (const DiscItem& item : file.items)
            files[file.name].push_back(item.line);
    }
    for (const RecordFile& file : source.recordFiles) {
        for (const DiscItem& item : file.items) {
            if (item.repeatedIn.empty())
                continue;
            if (!files.contains(item.repeatedIn))
                throw std::invalid_argument("a line is repeated in an unknown file: " +
                                            item.repeatedIn);
            std::string line = item.line;
            line.replace(item.name.size() + 3, item.fragment.size(), AsciiLower(item.fragment));
            files[item.repeatedIn].push_back(line);
        }
    }
    for (const auto& [name, lines] : source.textFiles)
        files[name] = lines;
    for (const auto& [name, lines] : files)
        WriteDiscFile(root / "DB" / name, ToCp1251(CrLfText(lines)));
}

std::vector<std::string> ArticleParagraphs(const DiscItem& item) {
    std::vector<std::string> paragraphs{item.description};
    paragraphs.insert(paragraphs.end(), item.paragraphs.begin(), item.paragraphs.end());
    return paragraphs;
}

std::string MidiBytes(const DiscItem& item, std::string_view trackName) {
    if (item.melody.empty())
        throw std::invalid_argument("a melody item without notes: " + item.name);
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
    throw std::invalid_argument("no content for " + item.fragment);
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
    case Shelf::PhoneSoft:
        WriteDiscFile(folder / (leaf + ".sis"), SisPlaceholder(leaf));
        WriteDiscFile(folder / "readme.txt",
                      ProgramReadme(item.name, item.description,
                                    "скопируйте файл " + leaf + ".sis в телефон и откройте его."));
        break;
    case Shelf::PcSoft:
        WriteDiscFile(folder / "setup.exe", ExePlaceholder(leaf));
        WriteDiscFile(folder / "readme.txt",
                      ProgramReadme(item.name, item.description,
                                    "запустите setup.exe и следуйте указаниям мастера."));
        break;
    case Shelf::Article:
        WriteDiscFile(folder / "index.htm", HtmlPage(item.name, ArticleParagraphs(item)));
        break;
    }
}

void WriteJpeg(const fs::path& file, const Canvas& picture, JpegOptions options = {}) {
    WriteDiscFile(file, JpegBytes(picture, options));
}

void WriteItem(const fs::path& root, const Typeface& typeface, const DiscItem& item,
               size_t pictureIndex) {
    const auto number = SectionForCode(std::string_view(&item.code, 1));
    if (!number)
        throw std::invalid_argument("unknown section code in " + item.line);
    const SectionInfo& section = SectionRow(*number);
    const Shelf shelf = kShelves[*number - 1];
    const std::string onDisk = item.folderOnDisk.empty() ? item.fragment : item.folderOnDisk;
    if (AsciiLower(onDisk) != AsciiLower(item.fragment))
        throw std::invalid_argument("a folder on disk must differ from its fragment in case only");
    const std::string launch = std::string(section.contentPrefix) + onDisk;
    if (LastName(item.fragment).find('.') != std::string_view::npos) {
        WriteDiscFile(DiskPath(root, launch), FileContent(item));
        return; // a file cannot also be the folder of its pictures
    }
    WriteFolderContent(DiskPath(root, launch), item, shelf);
    if (item.noPreview)
        return;

    std::optional<Melody> melody;
    if (!item.melody.empty())
        melody = ParseMelody(item.melody);
    const auto paint = [&](std::pair<int, int> size) {
        return ItemPicture(typeface, kFrames[static_cast<size_t>(shelf)], item.name,
                           melody ? &*melody : nullptr, size.first, size.second);
    };
    const auto preview = item.previewWidth > 0 ? std::pair(item.previewWidth, item.previewHeight)
                                               : kPreviewSizes[pictureIndex % kPreviewSizes.size()];
    const std::string previewFile = item.previewFileOnDisk.empty()
                                        ? std::string(section.previewFileName)
                                        : "\\" + item.previewFileOnDisk;
    WriteJpeg(DiskPath(root, launch + previewFile), paint(preview),
              {item.greyPreview, item.progressivePreview});
    if (!item.noEnlarged)
        WriteJpeg(DiskPath(root, std::string(section.enlargedPrefix) + onDisk + "\\foto.jpg"),
                  paint(kEnlargedSizes[pictureIndex % kEnlargedSizes.size()]));
}

void MakeSampleDisc(const fs::path& root) {
    if (!fs::is_directory(root))
        throw std::invalid_argument("not a folder: " + root.string());
    // Both are the project's, found at configuration and named here, so that nothing else on
    // the machine (another font, say) can stand in for them.
    const CatalogueSource source = ReadCatalogueSource(SAMPLE_DISC_CATALOGUE);
    const Typeface typeface(SAMPLE_DISC_FONT);
    fs::remove_all(root / "DB");
    fs::remove_all(root / "Data");
    WriteCatalogue(root, source);
    size_t pictureIndex = 0;
    for (const RecordFile& file : source.recordFiles) {
        for (const DiscItem& item : file.items)
            WriteItem(root, typeface, item, pictureIndex++);
    }
    for (const Wallpaper& w : kWallpapers)
        WriteJpeg(DiskPath(root, kPicturesFolder) / std::string(w.fileName),
                  ItemPicture(typeface, Frame::Wallpaper, w.title, nullptr, w.width, w.height));
    for (const auto clip : kVideoClips)
        WriteDiscFile(DiskPath(root, kVideoFolder) / std::string(clip), ThreeGpPlaceholder());
}

} // namespace

} // namespace disc::sample

int main(int argc, char** argv) {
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
