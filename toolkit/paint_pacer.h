// Painting a form now and then while a handler works on it without returning to the event loop.
#pragma once

namespace tk {

class Form;

// Paints a form now and then while a handler changes it step by step without returning to the
// event loop, so that the user sees the work going on without the painting holding it up: every step
// is painted during the first 1.5 seconds after the pacer is made, then at most 30 steps a second.
// Time goes by App::Clock.
class PaintPacer {
public:
    static constexpr float kEveryStepSeconds = 1.5f;
    static constexpr float kFramesPerSecond = 30.0f;

    explicit PaintPacer(Form& form);
    // Paints the form if the pace allows a frame now.
    void Step();

private:
    Form& form_;
    float start_;
    float lastFrame_;
};

}  // namespace tk
