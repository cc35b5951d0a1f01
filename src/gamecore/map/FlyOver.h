#pragma once

#include <optional>

#include "catalogue/LevelRecord.h"
#include "gamecore/GameSound.h"
#include "runtime/assets/PictureLibrary.h"

namespace orvanta {

/// The aircraft that now and then crosses some levels. It takes no clicks and hits nothing.
class FlyOver {
public:
    FlyOver(Container& planeLayer, PictureLibrary& pictures, const GFrame& frame, Random& random,
            GameSound& sound)
        : layer_(planeLayer), pictures_(pictures), frame_(frame), random_(random), sound_(sound) {}

    /// Replaces any that is there. It waits out of sight for its first flight.
    void addAirplane(AirplaneKind kind);
    void removeAirplane();
    void updateAirplane(double dt);

private:
    struct Flight {
        Vec2 pos;
        Vec2 dir;
        double spd = 0;
        double endTime = 0;
    };

    struct AirplaneState {
        AirplaneKind plane = AirplaneKind::normal;
        Clip* shadow = nullptr;
        Clip* clip = nullptr;
        /// The game time after which the next flight starts.
        double startEvent = 0;
        std::optional<Flight> flight;
    };

    void setAirplaneStartEvent(AirplaneState& airplane);
    void startAirplane(AirplaneState& airplane);
    static void fly(const AirplaneState& airplane, Flight& flight, double dt);
    static void showAirplane(const AirplaneState& airplane, bool shown);

    Container& layer_;
    PictureLibrary& pictures_;
    const GFrame& frame_;
    Random& random_;
    GameSound& sound_;
    std::optional<AirplaneState> airplane_;
};

}  // namespace orvanta
