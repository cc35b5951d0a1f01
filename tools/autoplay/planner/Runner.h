#pragma once

#include <optional>
#include <span>
#include <vector>

#include "autoplay/planner/Course.h"
#include "catalogue/LevelMarker.h"
#include "gamecore/traffic/Entry.h"

namespace orvanta::autoplay {

/// From the hindmost bogie to the foremost.
constexpr double wheelbaseOf(int cars) {
    return getTrainLong(cars) - 2 * carBogie;
}

/// The place of a spawned train's hindmost bogie.
inline constexpr double spawnedTailPlace = trainStartOffset + carBogie;

/// A train as the planner knows it: one on the map, or one that it expects.
struct Runner {
    /// The same for as long as the train is on the map; 0 for an expected one.
    int id = 0;
    /// The ways still open to it. They share their start, and so the places up to where they part.
    std::vector<const Course*> courses;
    double wheelbase = 0;

    /// When it is at the place `nose` with that speed: now, or when it is expected to enter.
    double since = 0;
    double nose = 0;
    double speed = 0;

    /// It is slowing down, or standing, for a square or a turn-back end.
    bool braking = false;
    /// The square that it is halting for or, once released, ignores until it has passed it.
    std::optional<std::size_t> lastSquare;
    bool held = false;

    [[nodiscard]] bool expected() const { return id == 0; }
};

/// All that a plan starts from.
struct Situation {
    std::vector<Runner> runners;
    std::span<const LevelMarker> markers;
    double now = 0;
    int firstClickBeat = 0;

    [[nodiscard]] bool showsStop(std::size_t marker) const {
        return markers[marker].spd == SpeedSetting::zero;
    }
};

}  // namespace orvanta::autoplay
