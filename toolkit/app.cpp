// Application services: message and input boxes, yield, clock, end, folder and title, and the
// entry point. Tests may replace the boxes, the clock, End and the folder.
#include <dlfcn.h>
#include <locale.h>
#include <unistd.h>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTime>
#include <cstdio>
#include <exception>
#include <system_error>
#include <thread>

#include "toolkit/internal.h"

namespace tk {

namespace {

constexpr const char* kRunningProperty = "tolvaneRunning";
// The bits of a message box's flags that choose its icon.
constexpr int16_t kIconFlags = 0x70;

App::Services& Current() {
    static App::Services services;
    return services;
}

// Qt reads the system's font configuration through fontconfig, which comes loaded with Qt, when the
// first text is measured: several milliseconds on the way to the first paint. This starts reading it
// on a worker, so that Qt finds it read (fontconfig keeps one). Where Qt reads fonts otherwise, or no
// thread can be had, nothing is started.
std::thread ReadFontConfigurationAhead() {
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!init) return {};
    try {
        return std::thread([init] {
            // Qt sets the process's locale while it starts; fontconfig reads numbers by the locale.
            // Here it reads them by a locale of this thread's own, which nothing changes meanwhile.
            const locale_t own = newlocale(LC_ALL_MASK, "C", locale_t(0));
            if (own) uselocale(own);
            init();
            if (own) {
                uselocale(LC_GLOBAL_LOCALE);
                freelocale(own);
            }
        });
    } catch (const std::system_error&) {
        return {};
    }
}

}  // namespace

std::function<void(const std::string&)>& HandlerErrorObserver() {
    static std::function<void(const std::string&)> observer;
    return observer;
}

void QuitWhenNoWindowIsLeft() {
    if (!qApp || !qApp->property(kRunningProperty).toBool()) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return;
    }
    QCoreApplication::quit();
}

void Guarded(const std::function<void()>& handler) {
    std::string error;
    try {
        handler();
        return;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }
    if (const auto& observer = HandlerErrorObserver()) observer(error);
    if (!Current().messageBox && QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "Tolvane: error in an event handler: %s\n", error.c_str());
        return;
    }
    App::MsgBox("Run-time error: " + error, App::kCritical);
}

namespace App {

int16_t MsgBox(const std::string& prompt, int16_t flags, const std::string& title) {
    const ModalBoxOpen open;
    if (Current().messageBox) return Current().messageBox(prompt, flags, title);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(ToQString(title.empty() ? Title() : title));
    box.setText(ToQString(prompt));
    switch (flags & kIconFlags) {
        case kCritical:
            box.setIcon(QMessageBox::Critical);
            break;
        case kQuestion:
            box.setIcon(QMessageBox::Question);
            break;
        case kExclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case kInformation:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return 1;
}

std::string InputBox(const std::string& prompt, const std::string& title) {
    const ModalBoxOpen open;
    if (Current().inputBox) return Current().inputBox(prompt, title);
    bool ok = false;
    QString text =
        QInputDialog::getText(QApplication::activeWindow(), ToQString(title.empty() ? Title() : title),
                              ToQString(prompt), QLineEdit::Normal, QString(), &ok);
    return ok ? FromQString(text) : std::string();
}

void Yield() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

float Clock() {
    if (Current().clock) return Current().clock();
    return float(QTime::currentTime().msecsSinceStartOfDay()) / 1000.0f;
}

void End() {
    if (Current().end) {
        Current().end();
        return;
    }
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(0);
}

std::string Path() {
    if (Current().path) return Current().path();
    return FromQString(QCoreApplication::applicationDirPath());
}

std::string Title() { return "Tolvane"; }

int Run(int argc, char** argv, const std::function<void()>& start) {
    std::thread fontConfiguration = ReadFontConfigurationAhead();  // while Qt starts
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("Tolvane"));
    QApplication::setQuitOnLastWindowClosed(false);
    application.setProperty(kRunningProperty, true);
    if (fontConfiguration.joinable()) fontConfiguration.join();  // before any text
    if (start) start();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) return QApplication::exec();
    }
    return 0;
}

ScopedServices::ScopedServices(Services services) : previous_(Current()) {
    Services& current = Current();
    if (services.messageBox) current.messageBox = std::move(services.messageBox);
    if (services.inputBox) current.inputBox = std::move(services.inputBox);
    if (services.clock) current.clock = std::move(services.clock);
    if (services.end) current.end = std::move(services.end);
    if (services.path) current.path = std::move(services.path);
}

ScopedServices::~ScopedServices() { Current() = previous_; }

}  // namespace App
}  // namespace tk
