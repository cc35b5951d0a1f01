#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta {

/// What the player chooses before a level. The values count from 1, as the buttons do.
enum class SpeedLevel : std::uint8_t { slow = 1, normal, speedy, express };

/// The quantities that follow from a speed level, in map units and seconds.
struct RunSpeed {
    double trainSpeed = 35;
    double trainHalfSpeed = 17.5;
    double trainAccelerate = 50;
    double trainCrashAccelerate = 90;
    /// How far ahead a train looks for signals.
    double forwardTrackLen = 35;
};

[[nodiscard]] RunSpeed calcTrainSpeed(SpeedLevel level);
[[nodiscard]] int calcLevelTrainSpeedBonus(SpeedLevel level);
[[nodiscard]] std::string_view getTrainSpeedText(SpeedLevel level);

}  // namespace orvanta
