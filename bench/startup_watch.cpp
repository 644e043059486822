// Times a program's start from outside it, on an X display: from just before it is started to the
// first moment a pixel on the screen differs from what the screen showed before.
//   startup_watch [--save FILE.ppm] PROGRAM [ARGS...]
// Prints the milliseconds, then kills the program. The X server reports every change of the screen
// (the Damage extension); each reported area is read back and compared with the screen as it was, and
// the time is that of the first report whose area holds a differing pixel. With --save, the screen as
// it is at that moment is written to FILE.ppm. Before the start the watcher waits until the screen has
// been still for a while, so that a window closing after the last run is not taken for this one.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr std::chrono::milliseconds kStill{100};       // how long the screen stays unchanged before the start
constexpr std::chrono::milliseconds kPatience{20000};  // how long the program may take to show anything

// Waits until the X server reports a change of the screen, or the time runs out.
bool AwaitDamage(Display* display, int damageEvent, Clock::time_point deadline) {
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) return true;
        }
        const int left = int(Ms(deadline - Clock::now()).count());
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, left);
    }
}

// Takes the changes reported so far and tells whether any pixel in them differs from `before`.
bool ScreenDiffers(Display* display, Window root, Damage damage, XImage* before) {
    const XserverRegion region = XFixesCreateRegion(display, nullptr, 0);
    XDamageSubtract(display, damage, None, region);
    int count = 0;
    XRectangle* areas = XFixesFetchRegion(display, region, &count);
    bool differs = false;
    for (int i = 0; i < count && !differs; ++i) {
        const XRectangle& a = areas[i];
        XImage* now = XGetImage(display, root, a.x, a.y, a.width, a.height, AllPlanes, ZPixmap);
        if (!now) continue;
        for (int y = 0; y < a.height && !differs; ++y)
            for (int x = 0; x < a.width && !differs; ++x)
                differs = XGetPixel(now, x, y) != XGetPixel(before, a.x + x, a.y + y);
        XDestroyImage(now);
    }
    if (areas) XFree(areas);
    XFixesDestroyRegion(display, region);
    return differs;
}

bool SavePpm(Display* display, Window root, int width, int height, const char* path) {
    XImage* screen = XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    FILE* file = screen ? std::fopen(path, "wb") : nullptr;
    if (!file) {
        if (screen) XDestroyImage(screen);
        return false;
    }
    std::fprintf(file, "P6\n%d %d\n255\n", width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned long p = XGetPixel(screen, x, y);
            const unsigned char rgb[3] = {(unsigned char)((p & screen->red_mask) >> 16),
                                          (unsigned char)((p & screen->green_mask) >> 8),
                                          (unsigned char)(p & screen->blue_mask)};
            std::fwrite(rgb, 1, 3, file);
        }
    XDestroyImage(screen);
    return std::fclose(file) == 0;
}

pid_t Start(char** command) {
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        execvp(command[0], command);
        _exit(127);
    }
    return child;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* save = nullptr;
    if (argc > 2 && std::strcmp(argv[1], "--save") == 0) {
        save = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_watch [--save FILE.ppm] PROGRAM [ARGS...]\n");
        return 2;
    }
    // A busy X server may turn a connection away for a moment.
    Display* display = XOpenDisplay(nullptr);
    for (int tries = 1; !display && tries < 50; ++tries) {
        usleep(20000);
        display = XOpenDisplay(nullptr);
    }
    if (!display) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0, fixesEvent = 0, fixesError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XFixesQueryExtension(display, &fixesEvent, &fixesError)) {
        std::fprintf(stderr, "startup_watch: the display has no Damage extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    const Damage damage = XDamageCreate(display, root, XDamageReportNonEmpty);
    do XDamageSubtract(display, damage, None, None);
    while (AwaitDamage(display, damageEvent, Clock::now() + kStill));
    XImage* before = XGetImage(display, root, 0, 0, unsigned(width), unsigned(height), AllPlanes, ZPixmap);

    const Clock::time_point start = Clock::now();
    const pid_t child = Start(argv + first);
    const Clock::time_point deadline = start + kPatience;
    int code = 0;
    for (;;) {
        if (!AwaitDamage(display, damageEvent, deadline)) {
            std::fprintf(stderr, "startup_watch: nothing changed on the screen in %lld ms\n",
                         (long long)kPatience.count());
            code = 1;
            break;
        }
        const Clock::time_point seen = Clock::now();
        if (ScreenDiffers(display, root, damage, before)) {
            std::printf("%.1f\n", Ms(seen - start).count());
            if (save && !SavePpm(display, root, width, height, save)) {
                std::fprintf(stderr, "startup_watch: cannot write %s\n", save);
                code = 1;
            }
            break;
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XDestroyImage(before);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return code;
}
