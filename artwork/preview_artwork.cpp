// Writes the window's artwork to PNG files for a look by eye, at pixel ratios 1 and 2, plus
// a mock-up with the menu plates placed where the window puts them.
//
//   cmake --build build --target preview_artwork && build/artwork/preview_artwork /tmp/artwork
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "artwork/Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

using disc::artwork::kMenuPlateSize;

// The background with the menu plates laid over it, the second one under the mouse.
QPixmap mockUp(qreal dpr) {
    QPixmap window = QPixmap::fromImage(disc::artwork::BackgroundImage(dpr));
    QPainter painter(&window);
    for (int k = 0; k < 7; ++k) {
        const QPoint at(5, 154 + 32 * k);
        painter.drawPixmap(at, disc::artwork::MenuPlate(dpr));
        if (k == 1)
            painter.drawPixmap(at, disc::artwork::HoverMarker(dpr));
    }
    return window;
}

bool save(const QDir& folder, const QString& name, qreal dpr, const QPixmap& pixmap) {
    const QString path = folder.filePath(QStringLiteral("%1@%2x.png").arg(name).arg(dpr));
    if (!pixmap.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir folder(target);
    if (!folder.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(target));
        return 1;
    }

    const std::pair<const char*, std::function<QPixmap(qreal)>> pictures[] = {
        {"background",
         [](qreal dpr) { return QPixmap::fromImage(disc::artwork::BackgroundImage(dpr)); }},
        {"menu-plate", disc::artwork::MenuPlate},
        {"hover-marker", disc::artwork::HoverMarker},
        {"mock-up", mockUp},
    };
    bool ok = true;
    for (const qreal dpr : {1.0, 2.0})
        for (const auto& [name, picture] : pictures)
            ok = save(folder, QString::fromLatin1(name), dpr, picture(dpr)) && ok;
    return ok ? 0 : 1;
}
