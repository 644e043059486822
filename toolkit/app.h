// Application services: message and input boxes, yield, clock, end, folder and title, the entry point,
// and their replacements for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tk::App {

// Message-box flags: the buttons (OK only), plus at most one icon.
constexpr int16_t kOkOnly = 0;
constexpr int16_t kCritical = 16;
constexpr int16_t kQuestion = 32;
constexpr int16_t kExclamation = 48;
constexpr int16_t kInformation = 64;
// A modal message box; the title defaults to the application title. Returns the button pressed (1 OK).
int16_t MsgBox(const std::string& prompt, int16_t flags = kOkOnly, const std::string& title = "");
// A modal input box; returns the typed text, or "" when cancelled.
std::string InputBox(const std::string& prompt, const std::string& title);
// Runs the pending events of every window, then returns.
void Yield();
// Seconds since midnight, single precision.
float Clock();
// Stops the program at once: no further code runs and every window closes. Does not return in the
// program; a scripted replacement in tests may.
void End();
// The folder of the program file, without a trailing separator.
std::string Path();
// "Tolvane".
std::string Title();
// Creates the application, runs start (which shows the first window), then runs the event loop until
// the last window closes or End. Returns the exit code. For main().
int Run(int argc, char** argv, const std::function<void()>& start);

// Replaceable services, for tests: each empty member keeps the real one.
struct Services {
    std::function<int16_t(const std::string& prompt, int16_t flags, const std::string& title)> messageBox;
    std::function<std::string(const std::string& prompt, const std::string& title)> inputBox;
    std::function<float()> clock;
    std::function<void()> end;
    std::function<std::string()> path;
};
// Installs replacements for as long as it lives; restores the previous ones after.
class ScopedServices {
public:
    explicit ScopedServices(Services services);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    Services previous_;
};

}  // namespace tk::App
