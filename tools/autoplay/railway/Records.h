#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "drive/driver/Arguments.h"
#include "gamecore/traffic/RunSpeed.h"

namespace orvanta::autoplay {

// A record goes by the number in its name, and a level by its position in the playing order.

[[nodiscard]] std::vector<int> allRecords();
/// 7 for "level07". Throws `UsageError` for a name that no record has.
[[nodiscard]] int recordNumber(std::string_view name);
/// Throws `UsageError` for a level that there is not.
[[nodiscard]] int recordAt(int levelId);
/// None for the two records outside the playing order.
[[nodiscard]] std::optional<int> levelIdOf(int record);

/// 1 for slow to 4 for express.
[[nodiscard]] inline SpeedLevel readSpeed(Arguments& arguments) {
    return static_cast<SpeedLevel>(arguments.number(1, static_cast<int>(SpeedLevel::express)));
}

}  // namespace orvanta::autoplay
