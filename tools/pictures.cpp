// Writes pictures for a person to look at into the folder named as the argument, else the current
// folder: the main window's client area as the user first sees it, without frame and menu bar
// (startup.png), and every drawn picture on one contact sheet (assets-sheet.png). They come out
// offscreen, as the tests see the window.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "board/board_and_pieces.h"
#include "toolkit/qt_bridge.h"
#include "toolkit/testing.h"

namespace {

bool WriteStartupWindow(const std::string& path) {
    tolvane::BoardAndPieces w;
    w.form().Show();
    tk::testing::ProcessEvents();
    const bool written = w.form().Snapshot().SavePng(path);
    w.form().Hide();
    return written;
}

// The pictures in catalogue order, in rows 1640 pixels wide, on a light chequer that shows where
// they are transparent.
bool WriteContactSheet(const std::string& path) {
    const auto all = assets::Catalogue(false);
    const int width = 1640, gap = 8;
    int x = gap, y = gap, rowH = 0;
    std::vector<std::pair<QPoint, const QImage*>> places;
    for (const auto& item : all) {
        const QImage& img = tk::ImageOf(item.picture);
        if (x + img.width() + gap > width) x = gap, y += rowH + gap, rowH = 0;
        places.push_back({QPoint(x, y), &img});
        x += img.width() + gap;
        rowH = std::max(rowH, img.height());
    }
    QImage sheet(width, y + rowH + gap, QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    {
        QPainter painter(&sheet);
        for (int yy = 0; yy < sheet.height(); yy += 8)
            for (int xx = (yy / 8) % 2 * 8; xx < width; xx += 16)
                painter.fillRect(xx, yy, 8, 8, QColor(225, 225, 225));
        for (const auto& [at, img] : places) painter.drawImage(at, *img);
    }
    return sheet.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [OUTDIR]\n", argv[0]);
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const std::string dir = argc == 2 ? argv[1] : ".";
    std::error_code error;
    std::filesystem::create_directories(dir, error);

    const std::pair<const char*, bool (*)(const std::string&)> pictures[] = {
        {"startup.png", WriteStartupWindow},
        {"assets-sheet.png", WriteContactSheet},
    };
    int failed = 0;
    for (const auto& [name, write] : pictures) {
        const std::string path = dir + "/" + name;
        if (write(path)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
