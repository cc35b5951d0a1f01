#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "runtime/math/Vec2.h"

namespace orvanta::autoplay {

/// One way through the network, unrolled into a line. A place on it is its distance from the start.
struct Course {
    static constexpr double sampleSpacing = 2;

    struct Square {
        double at = 0;
        std::size_t marker = 0;
    };

    /// A switch that takes clicks.
    struct Switch {
        double at = 0;
        std::size_t marker = 0;
        /// The setting that this course needs; none when it comes from a branch.
        std::optional<bool> turnSwitch;
    };

    [[nodiscard]] double length() const { return placeOf(samples.size() - 1); }
    [[nodiscard]] static double placeOf(std::size_t sample) {
        return static_cast<double>(sample) * sampleSpacing;
    }
    /// A place beyond either end counts as that end.
    [[nodiscard]] Vec2 position(double place) const;
    /// The place of the switch at which another course from the same start goes its own way.
    [[nodiscard]] double partingFrom(const Course& other) const;

    std::vector<Vec2> samples;
    std::vector<Square> squares;
    std::vector<Switch> switches;
    /// Where the lead bogie comes to rest before a turn-back end. The course runs back from there.
    std::vector<double> turns;
    /// It ends at an exit. Otherwise it could go on for ever, and is cut off.
    bool leaves = false;
};

}  // namespace orvanta::autoplay
