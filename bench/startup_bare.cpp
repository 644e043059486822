// The bare window that scripts/startup-time measures the program against: a Qt widget of the main
// window's client size under a menu bar of six titles. It takes that size from the layout's header and
// the twips per pixel from the toolkit's; of those headers it uses constants only, so it needs none of
// the program's libraries and links only Qt. It runs until it is ended.
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "board/form2.h"
#include "toolkit/basics.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"&File", "&View", "&Examples", "&Window", "&Board", "&Help"})
        bar->addMenu(QString::fromLatin1(title));
    layout->setMenuBar(bar);
    auto* client = new QWidget(&window);
    client->setFixedSize(int(tolvane::Form2::kClientWidth) / tk::kTwipsPerPixel,
                         int(tolvane::Form2::kClientHeight) / tk::kTwipsPerPixel);
    layout->addWidget(client);
    window.show();
    return QApplication::exec();
}
