// Start-up probe: ends the process as soon as the first frame is painted, and prints the
// wall-clock time of that moment, so a script that notes the time it starts the process can
// tell how long start-up to the first frame took; also prints the peak memory.
//   startup_probe program   the browser's main window in the current folder (a disc), ended
//                           after its first frame with section 1 shown and its first preview
//                           decoded and drawn;
//   startup_probe bare      a frameless 800 x 600 window doing nothing, ended after its first
//                           frame;
//   startup_probe reference <picture.jpg>
//                           the same window showing one caption in the window's font and the
//                           picture decoded and drawn into the preview box: the least that any
//                           window with text and that picture costs on this toolkit.
// Prints "frame_at_us" (the wall clock when the first frame was done, in microseconds since
// the epoch) and "peak_rss_kib"; with a last argument "--smaps", also the resident memory of
// each mapping, largest first, to see where it goes.
#include "picture/JpegPicture.h"
#include "picture/PictureFile.h"
#include "picture/PreviewLayout.h"
#include "qt/AppTitle.h"
#include "qt/BundledFiles.h"
#include "qt/DesktopOpener.h"
#include "qt/Fonts.h"
#include "qt/LazyPicture.h"
#include "qt/LazyPictureBox.h"
#include "qt/MainWindow.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>

namespace {

// Quits after the first paint of `target` that `ready` accepts.
class FirstFrame : public QObject {
  public:
    FirstFrame(QWidget* target, std::function<bool()> ready)
        : target_(target), ready_(std::move(ready)) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == target_ && !done_ && ready_()) {
            done_ = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }

  private:
    QWidget* target_;
    std::function<bool()> ready_;
    bool done_ = false;
};

void PrintMappings() {
    std::ifstream smaps("/proc/self/smaps");
    std::map<std::string, long> residentKib;
    std::string line, mapping;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            residentKib[mapping] += std::stol(line.substr(4));
        } else if (line.find(':') == std::string::npos || line.find('-') < line.find(':')) {
            const size_t name = line.find_first_of("/[");
            mapping = name == std::string::npos ? "[anonymous]" : line.substr(name);
        }
    }
    std::multimap<long, std::string, std::greater<>> largest;
    for (const auto& [name, kib] : residentKib)
        largest.emplace(kib, name);
    for (const auto& [kib, name] : largest) {
        if (kib >= 100)
            std::cout << kib << " KiB  " << name << "\n";
    }
}

void PrintFrameTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("frame_at_us %lld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1'000);
}

// One caption and the preview, drawn where the browser draws its first menu entry and its
// preview box, with the browser's own font and picture code.
class ReferenceWindow : public QWidget {
  public:
    explicit ReferenceWindow(const std::filesystem::path& picture)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
          picture_(disc::JpegPicture::FromBytes(disc::ReadPictureFile(picture))) {
        setFixedSize(800, 600);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setFont(disc::WindowFont(16, true, false));
        painter.drawText(QPoint(36, 175), QStringLiteral("Java"));
        const QImage& image = picture_.Image();
        const QRect box(494, 45, 292, 217);
        const disc::Rect r = disc::PreviewRect(box.width(), box.height(), image.width(),
                                               image.height(), false, true);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(box.x() + r.x, box.y() + r.y, r.w, r.h), image);
    }

  private:
    disc::LazyPicture picture_;
};

void PrintPeakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak_rss_kib %ld\n", usage.ru_maxrss);
}

// What the script reads once the first frame is done.
int Report(bool mappings) {
    PrintFrameTime();
    if (mappings)
        PrintMappings();
    PrintPeakMemory();
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool mappings = argc > 2 && std::strcmp(argv[argc - 1], "--smaps") == 0;
    QApplication app(argc, argv);
    if (mode == "bare" || mode == "reference") {
        std::unique_ptr<QWidget> window;
        if (mode == "bare") {
            window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
            window->setFixedSize(800, 600);
        } else {
            if (argc < 3) {
                std::fprintf(stderr, "usage: startup_probe reference <picture.jpg>\n");
                return 2;
            }
            try {
                window = std::make_unique<ReferenceWindow>(argv[2]);
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", argv[2], e.what());
                return 1;
            }
        }
        FirstFrame frame(window.get(), [] { return true; });
        window->show();
        app.exec();
        return Report(mappings);
    }
    QApplication::setApplicationName(QStringLiteral("autorun"));
    // As the program does: the window's font from a disc's program folder (none in a build).
    disc::LoadBundledFonts(QCoreApplication::applicationDirPath());
    const std::filesystem::path disc = std::filesystem::current_path();
    disc::DesktopOpener opener(disc);
    disc::MainWindow window(disc, opener);
    // The preview paints (and decodes) inside the window's frame; the frame is done when the
    // preview box has painted once after start-up.
    FirstFrame frame(window.preview(), [&window] { return window.startupDone(); });
    window.show();
    window.activateWindow();
    app.exec();
    return Report(mappings);
}
