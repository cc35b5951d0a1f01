#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "com/lib/FrameTimers.h"
#include "runtime/events/Subscription.h"

namespace orvanta {

class Clock;
class Stage;

/// What a frame loop calls; each may be absent. Lengths of time are in seconds.
struct FrameCallbacks {
    /// Once a tick, last of all, with the tick's real length.
    std::function<void(double)> enterFrame;
    /// As often as game time requires, always with the same step length.
    std::function<void(double)> fixFrame;
    /// With the new state, whenever the loop is paused or resumed.
    std::function<void(bool)> pause;
};

/// The main loop: turns display ticks into game time, fixed steps and timers.
///
/// Game time stands still during a pause and is not caught up afterwards. The steps of a long tick
/// are all caught up, however many they are.
class GFrame {
public:
    /// Throws `std::invalid_argument` for a rate that is not positive.
    GFrame(Stage& stage, const Clock& clock, FrameCallbacks callbacks = {},
           double physicsFrameRate = 30);
    GFrame(const GFrame&) = delete;
    GFrame& operator=(const GFrame&) = delete;

    /// Sets what is called first on every tick, also during a pause.
    void addPermanentFrame(std::function<void(double)> callback);
    /// Ends the ticks for good.
    void destroy() { ticks_.cancel(); }
    /// Back to game time 0, running and without timers.
    void reset();

    void pause(bool paused);
    [[nodiscard]] bool isPaused() const { return paused_; }

    /// Game time in seconds.
    [[nodiscard]] double getTime() const { return realElapsed_ / 1000; }
    [[nodiscard]] std::int64_t getFrameCount() const { return frameCount_; }
    /// Such as "60 fps".
    [[nodiscard]] std::string getFPS() const;

    /// Calls `func` every `seconds` of game time, `count` times; a count of 0 never ends.
    TimerId addTimer(double seconds, std::function<void()> func, int count = 1);
    void removeTimer(TimerId timer) { timers_.remove(timer); }
    void resetTimer() { timers_.clear(); }

private:
    struct FrameRate {
        double windowSeconds = 0;
        int windowFrames = 0;
        double fps = 0;

        void count(double seconds);
    };

    void tick();

    const Clock& clock_;
    FrameCallbacks callbacks_;
    std::function<void(double)> permanentFrame_;
    double physicsFrameRate_;
    std::int64_t frameCount_ = 0;
    std::optional<std::int64_t> prevTime_;
    /// Game time, and the time up to which fixed steps have run, in milliseconds.
    double realElapsed_ = 0;
    double fixElapsed_ = 0;
    FrameRate frameRate_;
    bool paused_ = false;
    FrameTimers timers_;
    Subscription ticks_;
};

}  // namespace orvanta
