// Timers on Qt's: Tick runs every interval while enabled, guarded like every handler.
#include <QTimer>
#include <utility>

#include "toolkit/internal.h"

namespace tk {

struct Timer::Impl {
    QTimer timer;
    void Update(bool enabled, int interval) {
        // An interval of zero or less stops the timer even while enabled; start restarts the
        // countdown, so each Update while running begins a fresh interval.
        if (enabled && interval > 0) {
            timer.start(interval);
        } else {
            timer.stop();
        }
    }
};

Timer::Timer(std::string name) : name_(std::move(name)), impl_(std::make_unique<Impl>()) {
    QObject::connect(&impl_->timer, &QTimer::timeout, [this] {
        if (!Tick) return;
        // Tick is copied before it runs, so the handler may reassign or clear Tick without
        // destroying the function that is running.
        auto tick = Tick;
        Guarded(tick);
    });
}

// Defined here, where Impl is complete, as unique_ptr needs to delete it.
Timer::~Timer() = default;

void Timer::SetEnabled(bool enabled) {
    enabled_ = enabled;
    impl_->Update(enabled_, interval_);
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    impl_->Update(enabled_, interval_);
}

}  // namespace tk
