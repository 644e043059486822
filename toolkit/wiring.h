// Handlers that an object installs on controls, menus and forms for as long as it lives.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tk {

// Each handler set through it is emptied again when the Wiring goes, so that controls that outlive
// its owner never call into it. The controls must outlive the Wiring.
class Wiring {
public:
    Wiring() = default;
    ~Wiring() {
        for (auto it = unwire_.rbegin(); it != unwire_.rend(); ++it) (*it)();
    }
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    // slot = handler, until the Wiring goes.
    template <typename Signature, typename Handler>
    void Set(std::function<Signature>& slot, Handler&& handler) {
        slot = std::forward<Handler>(handler);
        unwire_.push_back([&slot] { slot = nullptr; });
    }

private:
    std::vector<std::function<void()>> unwire_;
};

}  // namespace tk
