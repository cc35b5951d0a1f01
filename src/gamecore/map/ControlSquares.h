#pragma once

#include <span>

#include "gamecore/GameSound.h"
#include "gamecore/GameState.h"
#include "gamecore/map/Signs.h"
#include "gamecore/traffic/Traffic.h"

namespace orvanta {

/// The markers of the loaded level, and the squares by which the player works them.
class ControlSquares {
public:
    ControlSquares(Container& markerLayer, Signs& signs, const Common& com, const Traffic& traffic,
                   GameState& game, GameSound& sound)
        : layer_(markerLayer),
          signs_(signs),
          com_(com),
          traffic_(traffic),
          game_(game),
          sound_(sound) {}

    /// The markers are the catalogue's own, and clicks change them in place.
    void addMarkers(std::span<LevelMarker> markers);
    /// Back to the settings that the catalogue gave them.
    void resetMarkers();
    void removeMarkers();

    [[nodiscard]] std::span<const LevelMarker> markers() const { return markers_; }

private:
    void addMarker(LevelMarker& marker);
    void clickMarker(LevelMarker& marker);
    void throwSwitch(LevelMarker& marker);
    void overMarker(const LevelMarker& marker);
    void outMarker();

    Container& layer_;
    Signs& signs_;
    const Common& com_;
    const Traffic& traffic_;
    GameState& game_;
    GameSound& sound_;
    std::span<LevelMarker> markers_;
};

}  // namespace orvanta
