// Timers: a tick every interval while enabled.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tk {

class Timer {
public:
    // A form's timer carries the name it was added under.
    explicit Timer(std::string name = "");
    ~Timer();

    const std::string& Name() const { return name_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    std::function<void()> Tick;
    struct Impl;

private:
    std::string name_;
    bool enabled_ = false;
    int interval_ = 0;
    std::unique_ptr<Impl> impl_;
};

}  // namespace tk
