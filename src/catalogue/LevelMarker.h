#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// What a speed square tells the trains.
enum class SpeedSetting : std::uint8_t { norm, half, zero };

constexpr std::string_view toText(SpeedSetting setting) {
    if (setting == SpeedSetting::norm) return "norm";
    return setting == SpeedSetting::half ? "half" : "zero";
}

/// Gives the track point at its position a role. A number that is 0 counts as not given.
struct LevelMarker {
    /// What the player can change with a click.
    struct Controls {
        bool turnSwitch = false;
        std::optional<SpeedSetting> spd;
    };

    double x = 0;
    double y = 0;

    bool spawn = false;    ///< Trains enter here.
    int spawnMinDist = 0;  ///< The gap between two of them, in car lengths.
    int spawnMaxDist = 0;
    int spawnMinLen = 0;  ///< Their vehicles, the engine counted.
    int spawnMaxLen = 0;

    bool start = false;  ///< A train of `startLen` vehicles stands here when a run begins.
    int startLen = 0;
    bool startDir = false;  ///< It faces the point's second neighbour, not the first.

    std::optional<SpeedSetting> spd;  ///< Makes this a speed square.
    bool normSpd = false;             ///< The settings that a click may step to.
    bool halfSpd = false;
    bool zeroSpd = false;

    bool isSwitch = false;
    bool turnSwitch = false;  ///< Leads onto the first branch, not the second.
    bool hideSwitch = false;  ///< No sign, no arrow, no clicks.

    bool turnBack = false;  ///< A dead end at which trains reverse.
    bool closed = false;    ///< A dead end before which trains stop.

    /// The controls as the catalogue had them; noted when the level is first loaded.
    std::optional<Controls> initial;

    [[nodiscard]] constexpr Vec2 position() const { return {x, y}; }
    [[nodiscard]] constexpr bool isVisibleSwitch() const { return isSwitch && !hideSwitch; }
    [[nodiscard]] constexpr bool takesClicks() const {
        return isVisibleSwitch() || spd.has_value();
    }
    [[nodiscard]] constexpr bool allows(SpeedSetting setting) const {
        if (setting == SpeedSetting::norm) return normSpd;
        return setting == SpeedSetting::half ? halfSpd : zeroSpd;
    }
};

}  // namespace orvanta
