#pragma once

#include <span>
#include <string_view>

namespace disc::sample {

// What an item's pictures show.
// clang-format off
enum class Art {
    None,
    // Game screens, drawn inside a phone.
    Chess, Snake, Blocks, Bricks, Racing, Space, Air, SeaBattle, Island, Platform, Cards,
    Football, Hockey, Tennis, Golf, Fishing, Maze, Fifteen, Sudoku, Mines, Bubbles, City,
    Billiards, Darts, TicTacToe, Cube, Forest, Castle, Tanks, Mahjong, Farm,
    // Program screens, drawn inside a phone.
    AppList, AppCalculator, AppMap, AppReader, AppClock, AppChat, AppFiles,
    // Desktop program windows.
    WinMusic, WinPicture, WinVideo, WinSync, WinDriver,
    // A melody on a stave, a phone for its manual, an article page.
    Staff, Handset, Article,
};
// clang-format on

bool IsPhoneScreen(Art art);
bool IsDesktopWindow(Art art);

// One catalogue record and what the generator makes for it. Texts are UTF-8; fragments are
// Windows-style and relative to the section's content folder.
struct DiscItem {
    char code; // the section code: '1'..'9', 'A'..'I', 'K'
    std::string_view name;
    std::string_view fragment; // a folder, or a file when it has an extension
    Art art;
    std::string_view description;
    std::string_view extraFields = {}; // written after the description, "@"-separated
    int variant = 0;                   // picks among looks of the same art
    std::string_view melody = {};      // Melody.h notation, for MIDI items
    std::string_view articleBody = {}; // more paragraphs ("\n"-separated) for article pages
    int previewWidth = 0;              // 0: one of the usual sizes
    int previewHeight = 0;
    bool noPreview = false;
    bool noEnlarged = false;
    bool greyPreview = false;
    bool progressivePreview = false;
    // The item's folder or preview file as named on disk when the letter case differs from
    // the catalogue (the browser matches names without regard to case).
    std::string_view folderOnDisk = {};
    std::string_view previewFileOnDisk = {};
    // Another record file that repeats this line with its path fragment in lower case.
    std::string_view repeatedIn = {};

    // Copies with one setting changed, so that the tables read as one line per item.
    constexpr DiscItem Extra(std::string_view fields) const {
        return With(&DiscItem::extraFields, fields);
    }
    constexpr DiscItem Variant(int v) const { return With(&DiscItem::variant, v); }
    constexpr DiscItem Tune(std::string_view notes) const { return With(&DiscItem::melody, notes); }
    constexpr DiscItem Body(std::string_view text) const {
        return With(&DiscItem::articleBody, text);
    }
    constexpr DiscItem PreviewSize(int w, int h) const {
        return With(&DiscItem::previewWidth, w).With(&DiscItem::previewHeight, h);
    }
    constexpr DiscItem NoPreview() const { return With(&DiscItem::noPreview, true); }
    constexpr DiscItem NoEnlarged() const { return With(&DiscItem::noEnlarged, true); }
    constexpr DiscItem Grey() const { return With(&DiscItem::greyPreview, true); }
    constexpr DiscItem Progressive() const { return With(&DiscItem::progressivePreview, true); }
    constexpr DiscItem FolderOnDisk(std::string_view n) const {
        return With(&DiscItem::folderOnDisk, n);
    }
    constexpr DiscItem PreviewOnDisk(std::string_view n) const {
        return With(&DiscItem::previewFileOnDisk, n);
    }
    constexpr DiscItem RepeatedIn(std::string_view file) const {
        return With(&DiscItem::repeatedIn, file);
    }

  private:
    template <typename T, typename V> constexpr DiscItem With(T DiscItem::*field, V value) const {
        DiscItem copy = *this;
        copy.*field = value;
        return copy;
    }
};

// A record file and its lines in the publisher's order.
struct RecordFile {
    std::string_view fileName;
    std::span<const DiscItem> items;
};

std::span<const RecordFile> RecordFiles();

// Menu.mob, AboutManual.mob and AboutMIDI.mob, line by line.
std::span<const std::string_view> MenuLines();
std::span<const std::string_view> AboutManualLines();
std::span<const std::string_view> AboutMidiLines();

// The wallpapers of Data/Pictures and the placeholder clips of Data/Video.
struct Wallpaper {
    std::string_view fileName;
    int width;
    int height;
    int kind;
};
std::span<const Wallpaper> Wallpapers();
std::span<const std::string_view> VideoClips();

} // namespace disc::sample
