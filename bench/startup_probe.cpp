// Time from exec to the first painted window, for the start-up measurement (scripts/startup-time).
//   startup_probe tolvane EXEC_TIME   the program's main window, started as the program starts it
//   startup_probe bare EXEC_TIME      a bare Qt window of the same size with a menu bar
// EXEC_TIME is the wall clock in seconds (bash's $EPOCHREALTIME) just before exec. The probe prints
// the milliseconds from then until the window's first paint has reached the screen and control is
// back in the event loop, then quits.
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "shell/application.h"
#include "toolkit/toolkit.h"

namespace {

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Reports after the first paint of any visible window, once the event loop runs again.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(double execTime) : execTime_(execTime) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            done_ = true;
            QTimer::singleShot(0, [this] {
                std::printf("%.1f\n", (WallSeconds() - execTime_) * 1000.0);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    double execTime_;
    bool done_ = false;
};

// The same client size as the main window (11880 x 8280 twips), under a menu bar of six titles.
int Bare(int argc, char** argv, FirstPaint& probe) {
    QApplication app(argc, argv);
    app.installEventFilter(&probe);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_probe tolvane|bare EXEC_TIME\n");
        return 2;
    }
    FirstPaint probe(std::atof(argv[2]));
    if (std::strcmp(argv[1], "bare") == 0) return Bare(argc, argv, probe);
    std::unique_ptr<tolvane::Application> window;
    return tk::App::Run(argc, argv, [&] {
        qApp->installEventFilter(&probe);
        window = std::make_unique<tolvane::Application>();
        window->Show();
    });
}
