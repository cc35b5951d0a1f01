/*
 * Drives the game from the stage's ticks. Each tick measures the real time since the one before,
 * then feeds the frame rate and the permanent callback. Unless paused, it goes on to advance game
 * time, run the fixed steps, fire the timers and call enterFrame, in that order. Timers count on
 * the same game time, so a pause holds them too.
 */
#include "com/lib/GFrame.h"

#include <stdexcept>
#include <utility>

#include "runtime/display/Stage.h"
#include "runtime/platform/Clock.h"

namespace orvanta {

GFrame::GFrame(Stage& stage, const Clock& clock, FrameCallbacks callbacks, double physicsFrameRate)
    : clock_(clock),
      callbacks_(std::move(callbacks)),
      physicsFrameRate_(physicsFrameRate),
      ticks_(stage.subscribe(events::tick, [this] { tick(); })) {
    if (!(physicsFrameRate > 0)) throw std::invalid_argument("the step rate must be positive");
}

void GFrame::addPermanentFrame(std::function<void(double)> callback) {
    permanentFrame_ = std::move(callback);
}

// The time of the last tick is kept, so the next tick still measures from it. The pause callback
// hears of this only if the loop was paused.
void GFrame::reset() {
    realElapsed_ = 0;
    fixElapsed_ = 0;
    frameRate_ = {};
    pause(false);
    resetTimer();
}

void GFrame::pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (callbacks_.pause) callbacks_.pause(paused);
}

std::string GFrame::getFPS() const {
    return std::to_string(static_cast<int>(frameRate_.fps)) + " fps";
}

TimerId GFrame::addTimer(double seconds, std::function<void()> func, int count) {
    return timers_.add(realElapsed_, 1000 * seconds, std::move(func), count);
}

void GFrame::FrameRate::count(double seconds) {
    windowSeconds += seconds;
    ++windowFrames;
    // Assigning a fresh value stores the rate and empties the window in one go: 61 frames in 1.02
    // seconds give 59.8, which getFPS cuts to 59.
    if (windowSeconds > 1) *this = {.fps = windowFrames / windowSeconds};
}

void GFrame::tick() {
    ++frameCount_;
    const std::int64_t now = clock_.milliseconds();
    // The time is stored even while paused, so the first tick after a pause measures only its own
    // length. The very first tick has nothing to measure from and ends here.
    const std::optional<std::int64_t> before = std::exchange(prevTime_, now);
    if (!before) return;
    const auto milliseconds = static_cast<double>(now - *before);
    const double seconds = milliseconds / 1000;

    frameRate_.count(seconds);
    if (permanentFrame_) permanentFrame_(seconds);
    if (paused_) return;

    realElapsed_ += milliseconds;
    // Steps may run ahead of game time by less than one step. At 30 a second, a first tick of 50
    // ms runs two steps, up to 66.7 ms, and a following tick of 16 ms runs none.
    while (fixElapsed_ < realElapsed_) {
        if (callbacks_.fixFrame) callbacks_.fixFrame(1 / physicsFrameRate_);
        fixElapsed_ += 1000 / physicsFrameRate_;
    }
    timers_.fireDue(realElapsed_);
    if (callbacks_.enterFrame) callbacks_.enterFrame(seconds);
}

}  // namespace orvanta
