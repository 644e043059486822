// Painting a form at a pace while a handler works on it.
#include "toolkit/paint_pacer.h"

#include "toolkit/app.h"
#include "toolkit/form.h"

namespace tk {

namespace {
// Seconds from then to now on the clock of seconds since midnight.
float SecondsSince(float then, float now) {
    constexpr float kSecondsPerDay = 86400.0f;
    const float seconds = now - then;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}
}  // namespace

PaintPacer::PaintPacer(Form& form) : form_(form), start_(App::Clock()), lastFrame_(start_) {}

void PaintPacer::Step() {
    const float now = App::Clock();
    if (SecondsSince(start_, now) >= kEveryStepSeconds &&
        SecondsSince(lastFrame_, now) < 1.0f / kFramesPerSecond)
        return;
    lastFrame_ = now;
    form_.Refresh();
}

}  // namespace tk
