/*
 * Sends an aircraft over the map again and again, with random pauses between the flights.
 * addAirplane places the pictures hidden and draws the first pause; from then on updateAirplane
 * switches between waiting and flying, and `flight` holds a value just while the aircraft is under
 * way. Steps are measured by dt, but starts and ends by the frame clock. The state keeps plain
 * pointers to pictures in the layer, so removeAirplane drops both together.
 */
#include "gamecore/map/FlyOver.h"

#include <cmath>
#include <numbers>

#include "com/lib/GMath.h"
#include "gamecore/GameArea.h"
#include "gamecore/map/MapLayers.h"
#include "gamecore/map/Spread.h"

namespace orvanta {

namespace {

constexpr Spread secondsBetweenFlights{9, 23};
constexpr Spread crossingOffset{-200, 200};
constexpr Spread heading{0, 2 * std::numbers::pi};
constexpr Spread flightSpeed{190, 230};
/// A flight begins this far before its crossing point, and ends as far beyond it.
constexpr double approach = 1000;
/// The shadow keeps to this share of the plane's distance from the middle of the map.
constexpr double shadowShare = 0.5;

}  // namespace

void FlyOver::addAirplane(AirplaneKind kind) {
    removeAirplane();
    const bool normal = kind == AirplaneKind::normal;
    AirplaneState airplane{.plane = kind};
    // Placed before the aircraft so that it lies beneath it. The other kind has no shadow and
    // leaves the pointer null, which the drawing methods check.
    if (normal) airplane.shadow = &placePicture(layer_, pictures_, "AirplaneShadow");
    airplane.clip = &placePicture(layer_, pictures_, normal ? "Airplane" : "NCC703");
    showAirplane(airplane, false);
    setAirplaneStartEvent(airplane);
    airplane_ = airplane;
}

void FlyOver::removeAirplane() {
    airplane_.reset();
    layer_.removeChildren();
}

void FlyOver::updateAirplane(double dt) {
    if (!airplane_) return;
    AirplaneState& airplane = *airplane_;
    // Uses the state from before this update. A flight that starts below is therefore shown on the
    // next call, where fly() also moves it to its place, so it does not flash up at the old one.
    showAirplane(airplane, airplane.flight.has_value());
    if (airplane.flight) {
        fly(airplane, *airplane.flight, dt);
        if (frame_.getTime() > airplane.flight->endTime) setAirplaneStartEvent(airplane);
    } else if (frame_.getTime() > airplane.startEvent) {
        startAirplane(airplane);
    }
}

void FlyOver::setAirplaneStartEvent(AirplaneState& airplane) {
    // Emptying the flight is what marks the aircraft as waiting.
    airplane.flight.reset();
    airplane.startEvent = frame_.getTime() + secondsBetweenFlights.draw(random_);
}

void FlyOver::startAirplane(AirplaneState& airplane) {
    const Vec2 crossing = gameArea.centre() + crossingOffset.drawPoint(random_);
    const double angle = heading.draw(random_);
    const double speed = flightSpeed.draw(random_);
    // A unit vector, so that `approach` and the speed are true distances along the route.
    const Vec2 dir{std::sin(angle), std::cos(angle)};
    // The route is 2 * 1000 long with the crossing point in its middle; at a speed of 200 it ends
    // after 10 seconds.
    airplane.flight =
        Flight{crossing - dir * approach, dir, speed, frame_.getTime() + 2 * approach / speed};
    sound_.playSfx(airplane.plane == AirplaneKind::normal ? Sfx::airplaneNormal
                                                          : Sfx::airplaneNcc703);
}

void FlyOver::fly(const AirplaneState& airplane, Flight& flight, double dt) {
    flight.pos += flight.dir * flight.spd * dt;
    // It is drawn facing up.
    const double rotation = GMath::getVecAngle(flight.dir) + 90;
    airplane.clip->setPosition(flight.pos);
    airplane.clip->setRotation(rotation);
    if (airplane.shadow != nullptr) {
        // With the plane 600 to the right of the centre, the shadow is 300 to the right, so it
        // moves at half the plane's speed.
        airplane.shadow->setPosition(GMath::lerpVec(gameArea.centre(), flight.pos, shadowShare));
        airplane.shadow->setRotation(rotation);
    }
}

void FlyOver::showAirplane(const AirplaneState& airplane, bool shown) {
    airplane.clip->setVisible(shown);
    if (airplane.shadow != nullptr) airplane.shadow->setVisible(shown);
}

}  // namespace orvanta
