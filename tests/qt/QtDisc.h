#pragma once

#include "qt/FailureBoundary.h"
#include "tests/browser/FakeView.h"
#include "tests/support/TempDir.h"
#include "text/Cp1251.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>
#include <vector>

namespace disc::test {

// A small disc for window tests: menu captions, 30 items in section 1 (the first with a real
// 400 x 300 preview and a 640 x 480 enlarged picture, the fourth with a damaged preview),
// a few items in sections 4 and 12.
class UiDisc {
  public:
    UiDisc() {
        WriteText("DB/Menu.mob", {"Java", "Игры", "Приложения", "Статьи", "Все статьи", "",
                                  "Мелодии", "Классика", "Народные", "", "", "", "Картинки"});
        std::vector<std::string> java;
        for (int i = 1; i <= 30; ++i)
            java.push_back("1@Игра " + Two(i) + "@Game" + Two(i) + "@Описание " + Two(i));
        WriteText("DB/dbjava.mob", java);
        WriteText("DB/dbMIDI.mob", {"4@Бах@Bach@", "4@Моцарт@Mozart@"});
        WriteText("DB/dbinstruktion.mob", {"C@Nokia@Nokia@Manual"});
        for (const char* f : {"dbsoft", "dbArticles"})
            WriteText(std::string("DB/") + f + ".mob", {});
        WriteText("DB/AboutManual.mob", {"Об инструкциях"});
        WriteText("DB/AboutMIDI.mob", {"О мелодиях"});
        WriteJpeg("Data/Java/Data/Game01/pic1.jpg", 400, 300, Qt::darkGreen);
        WriteJpeg("Data/Java/Data/Game01/foto.jpg", 640, 480, Qt::darkBlue);
        WriteJpeg("Data/Java/Data/Game03/pic1.jpg", 100, 80, Qt::red);
        dir.Write("Data/Java/Data/Game04/pic1.jpg", "not a picture");
    }

    void WriteText(const std::string& file, const std::vector<std::string>& utf8Lines) const {
        std::string bytes;
        for (const auto& line : utf8Lines)
            bytes += Utf8ToCp1251(line) + "\r\n";
        dir.Write(file, bytes);
    }

    void WriteJpeg(const std::string& file, int w, int h, QColor colour) const {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        const auto path = dir.path() / file;
        std::filesystem::create_directories(path.parent_path());
        image.save(QString::fromStdString(path.string()), "JPEG", 90);
    }

    static std::string Two(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

    const std::filesystem::path& path() const { return dir.path(); }

    TempDir dir;
};

// Collects the failures the window reports, in place of message boxes, for as long as it
// lives; declared before the window, it outlives it, and an early return from a test cannot
// leave the boundary writing to a vector that is gone.
class FailureCapture {
  public:
    FailureCapture() {
        SetFailureSinkForTesting([this](const std::string& m) { messages.push_back(m); });
    }
    ~FailureCapture() { SetFailureSinkForTesting(nullptr); }
    FailureCapture(const FailureCapture&) = delete;
    FailureCapture& operator=(const FailureCapture&) = delete;

    std::vector<std::string> messages;
};

} // namespace disc::test
