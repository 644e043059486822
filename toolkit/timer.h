// Timers: a tick every interval while enabled.
#pragma once

#include <functional>
#include <memory>

namespace tk {

class Timer {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    std::function<void()> Tick;
    struct Impl;
    Timer();
    ~Timer();

private:
    bool enabled_ = false;
    int interval_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
