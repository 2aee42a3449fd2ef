#pragma once

// A small disc for the checker's tests that checks clean: one folder item in section 6 with
// its preview and enlarged picture, and a menu file whose every caption line has a caption.

#include "tests/picture/JpegTestImages.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <set>
#include <string>
#include <vector>

namespace disc::test {

inline const std::string& SmallJpeg() {
    static const std::string jpeg = [] {
        const JpegSpec spec{JpegKind::Rgb, 32, 24, false, 80};
        return EncodeJpeg(spec, PatternSamples(spec));
    }();
    return jpeg;
}

// Menu file lines that hold captions (menu entries and their sub-items; not the fourth of
// menu 3, which the browser empties).
inline const std::set<int>& CaptionLineNumbers() {
    static const std::set<int> lines{1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 13, 14, 15, 16, 19,
                                     20, 21, 22, 23, 25, 26, 27, 31, 32, 33, 34, 37, 38, 39, 40};
    return lines;
}

class CheckerDisc {
  public:
    CheckerDisc() {
        for (const char* file :
             {"dbjava", "dbinstruktion", "dbMIDI", "dbArticles", "AboutManual", "AboutMIDI"})
            WriteLines("DB/" + std::string(file) + ".mob", {});
        WriteLines("DB/dbsoft.mob", {"6@Chess@Chess@A game"});
        WriteMenu({});
        AddFolderItem("Data/Soft/Chess");
    }

    const std::filesystem::path& path() const { return dir_.path(); }

    // Writes raw bytes.
    void Write(const std::string& relative, const std::string& bytes) const {
        dir_.Write(relative, bytes);
    }
    // Writes UTF-8 lines as Windows-1251 with CR LF line ends.
    void WriteLines(const std::string& relative, const std::vector<std::string>& utf8) const {
        std::string bytes;
        for (const auto& line : utf8)
            bytes += Utf8ToCp1251(line) + "\r\n";
        dir_.Write(relative, bytes);
    }
    // A menu file of 40 lines: "Caption N" on every caption line, empty elsewhere, except
    // that `changed` replaces line n (1-based) with its text.
    void WriteMenu(const std::vector<std::pair<int, std::string>>& changed, int lines = 40) const {
        std::vector<std::string> menu;
        for (int n = 1; n <= lines; ++n)
            menu.push_back(CaptionLineNumbers().contains(n) ? "Caption " + std::to_string(n) : "");
        for (const auto& [n, text] : changed)
            menu[size_t(n - 1)] = text;
        WriteLines("DB/Menu.mob", menu);
    }
    // A folder item's content: a program, its preview and its enlarged picture.
    void AddFolderItem(const std::string& folder, bool preview = true, bool enlarged = true) const {
        dir_.Write(folder + "/setup.exe", "MZ");
        if (preview)
            dir_.Write(folder + "/Resize of foto.jpg", SmallJpeg());
        if (enlarged)
            dir_.Write(folder + "/foto.jpg", SmallJpeg());
    }

  private:
    TempDir dir_;
};

} // namespace disc::test
