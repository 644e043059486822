// The bare window that scripts/startup-time measures the program against: a Qt widget of the main
// window's client size (11880 x 8280 twips = 792 x 552 px) under a menu bar of six titles. It links
// only Qt, and it runs until it is ended.
#include <QApplication>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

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
    client->setFixedSize(792, 552);
    layout->addWidget(client);
    window.show();
    return QApplication::exec();
}
