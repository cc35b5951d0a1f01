#pragma once

#include <cstdint>

#include "runtime/math/Random.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

/// How one cow wanders about its herd's centre: long rests, and short walks between them.
/// `now` is always game time in seconds.
class CowState {
public:
    static constexpr double herdRadius = 80;

    /// Stands somewhere inside the herd's circle.
    CowState(Vec2 center, double now, Random& random);

    /// One display frame of that length.
    void updateCow(double now, double dt, Random& random);
    /// Turns a quarter turn clockwise and walks off.
    void startle(double now, Random& random);

    [[nodiscard]] Vec2 pos() const { return pos_; }
    /// A unit vector.
    [[nodiscard]] Vec2 dir() const { return dir_; }

private:
    enum class Event : std::uint8_t { start, stop };

    void rotateCow();
    void randomizeCowDirection(Random& random);
    void randomizeCowSpeed(Random& random);
    void addCowStartEvent(double time);
    void addCowStopEvent(double time);

    Vec2 center_;
    Vec2 pos_;
    Vec2 dir_;
    double spd_ = 0;
    Event event_ = Event::start;
    double nextEvent_ = 0;
};

}  // namespace orvanta
