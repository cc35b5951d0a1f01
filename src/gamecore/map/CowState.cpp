/*
 * Moves one cow by a heading, a speed and a single pending event that switches it between resting
 * and walking. An update drifts the heading, takes a step, turns back a cow that has strayed, and
 * then fires the event if its time has passed. Firing one event sets the other, which keeps the
 * cycle going.
 */
#include "gamecore/map/CowState.h"

#include <cmath>
#include <numbers>

#include "gamecore/map/Spread.h"

namespace orvanta {

namespace {

constexpr Spread anyWay{-1, 1};
// The farthest start is 0.95 * 80 = 76 from the centre, which is inside the circle.
constexpr Spread startDistance{0, 0.95 * CowState::herdRadius};
constexpr Spread freshHeading{-0.5, 0.5};
constexpr Spread headingJitter{-0.4, 0.4};
constexpr Spread walkingSpeed{12, 17};

// In seconds.
constexpr Spread firstRest{10, 25};
constexpr Spread rest{15, 30};
constexpr Spread walkLength{1.5, 2.2};
constexpr double walkBackInside = 0.5;

/// Every heading is nudged this much a display frame, in a direction that circles every 4 seconds.
constexpr double drift = 0.005;
constexpr double driftTurnRate = std::numbers::pi / 2;

}  // namespace

CowState::CowState(Vec2 center, double now, Random& random) : center_(center) {
    const Vec2 way = anyWay.drawPoint(random);
    pos_ = center + way.scaledTo(startDistance.draw(random));
    dir_ = freshHeading.drawPoint(random);
    // Besides adding jitter, this brings the raw draw above to unit length, as dir() promises.
    randomizeCowDirection(random);
    addCowStartEvent(now + firstRest.draw(random));
}

void CowState::updateCow(double now, double dt, Random& random) {
    const double driftAngle = driftTurnRate * now;
    // This runs at speed 0 too, so a resting cow slowly turns on the spot.
    dir_ = (dir_ + Vec2{std::cos(driftAngle), std::sin(driftAngle)} * drift).scaledTo(1);
    pos_ += dir_ * spd_ * dt;

    if (distance(pos_, center_) > herdRadius) {
        dir_ = (center_ - pos_).scaledTo(1);
        pos_ += dir_ * spd_ * dt;
        // Set again while the cow is outside, so it walks on for about half a second after coming
        // in: 6 to 8.5 units at speeds of 12 to 17.
        addCowStopEvent(now + walkBackInside);
    }

    if (now <= nextEvent_) return;
    if (event_ == Event::stop) {
        spd_ = 0;
        addCowStartEvent(now + rest.draw(random));
    } else {
        randomizeCowDirection(random);
        randomizeCowSpeed(random);
        addCowStopEvent(now + walkLength.draw(random));
    }
}

void CowState::startle(double now, Random& random) {
    rotateCow();
    randomizeCowSpeed(random);
    // Replaces the pending event, so a resting cow sets off at once and a walking one gets a fresh
    // walk.
    addCowStopEvent(now + walkLength.draw(random));
}

void CowState::rotateCow() {
    // Heading (1, 0) becomes (0, 1), which is clockwise where y points down.
    dir_ = Vec2{-dir_.y, dir_.x}.scaledTo(1);
}

void CowState::randomizeCowDirection(Random& random) {
    dir_ = (dir_ + headingJitter.drawPoint(random)).scaledTo(1);
}

void CowState::randomizeCowSpeed(Random& random) {
    spd_ = walkingSpeed.draw(random);
}

void CowState::addCowStartEvent(double time) {
    event_ = Event::start;
    nextEvent_ = time;
}

void CowState::addCowStopEvent(double time) {
    event_ = Event::stop;
    nextEvent_ = time;
}

}  // namespace orvanta
