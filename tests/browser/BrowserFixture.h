/*
 * Test fixture that writes a small disc into a temporary folder and runs a Browser on it. It
 * writes a menu, a dbsoft.mob record file of CRLF lines "code@name@fragment@description", empty
 * other record files, two about files, and placeholder pictures at the paths the section table
 * builds. A test may rewrite files, such as the menu through WriteMenu, before calling Start,
 * because RunStartupSequence reads the disc. Helpers then read captions and styles back from the
 * FakeView.
 */
#pragma once

#include "browser/Browser.h"
#include "catalogue/SectionTable.h"
#include "tests/browser/FakeView.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <gtest/gtest.h>
#include <memory>

namespace disc::test {

// A disc with 40 menu lines ("m<line>", the unused lines empty), 30 items in section 1, three
// in every other section but section 7, which is empty; previews for the first two items of
// each section and enlarged pictures for the first item.
class BrowserFixture : public testing::Test {
  protected:
    static constexpr int kSection1Items = 30;

    void SetUp() override {
        WriteMenu("m17");
        std::string soft;
        for (int i = 1; i <= kSection1Items; ++i)
            soft += "1@Item " + Two(i) + "@Frag" + Two(i) + "@About item " + Two(i) + "\r\n";
        for (const auto& row : SectionTable()) {
            if (row.section == 1 || row.section == 7)
                continue;
            for (int i = 1; i <= 3; ++i)
                soft += std::string(row.code) + "@S" + Two(row.section) + " item " +
                        std::to_string(i) + "@F" + Two(row.section) + Two(i) + "@Desc " +
                        Two(row.section) + Two(i) + "\r\n";
        }
        disc.Write("DB/dbsoft.mob", soft);
        for (const char* f : {"dbjava", "dbinstruktion", "dbMIDI", "dbArticles"})
            disc.Write(std::string("DB/") + f + ".mob", "");
        disc.Write("DB/AboutManual.mob", "Manual about\r\n");
        disc.Write("DB/AboutMIDI.mob", "MIDI about\r\n");
        for (const auto& row : SectionTable()) {
            for (int i = 1; i <= 2; ++i) {
                const std::string fragment =
                    row.section == 1 ? "Frag" + Two(i) : "F" + Two(row.section) + Two(i);
                // Section 1's fragments are "FragNN" and every other section's are "FSSNN",
                // matching the record lines written above.
                WriteDiscFile(BuildPreviewPath(row.section, fragment));
                if (i == 1)
                    WriteDiscFile(BuildEnlargedPath(row.section, fragment));
            }
        }
    }

    // Menu lines; `line17` is the fourth sub-item caption of menu 3.
    void WriteMenu(const std::string& line17) {
        std::string menu;
        for (int n = 1; n <= 40; ++n) {
            const bool unused = n % 6 == 0 || n == 28 || n == 29 || n == 35;
            menu += (n == 17 ? line17 : unused ? "" : "m" + std::to_string(n)) + "\r\n";
        }
        disc.Write("DB/Menu.mob", menu);
    }

    void WriteDiscFile(const std::string& windowsPath) {
        // The first two characters of the built path are dropped and backslashes turned into
        // slashes, giving a path relative to the disc folder.
        std::string relative = windowsPath.substr(2);
        for (char& c : relative) {
            if (c == '\\')
                c = '/';
        }
        disc.Write(relative, "picture");
    }

    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    Browser& Start() {
        // `view` and `opener` are members declared before `browser`, so they are destroyed after
        // it.
        browser = std::make_unique<Browser>(disc.path(), view, opener);
        browser->RunStartupSequence();
        return *browser;
    }

    const std::string& Caption(Control c) const { return view.At(c).caption; }
    std::string SlotName(int n) const { return Caption(SlotControl(n)); }
    // Returns the highest-numbered underlined sub-item, or 0 when none is underlined.
    int Underlined() const {
        int found = 0;
        for (int k = 1; k <= kSubItemCount; ++k) {
            if (view.At(SubItemControl(k)).style.underline)
                found = k;
        }
        return found;
    }

    TempDir disc;
    FakeView view;
    FakeOpener opener;
    std::unique_ptr<Browser> browser;
};

} // namespace disc::test
