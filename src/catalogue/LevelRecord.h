#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/LevelBlock.h"
#include "catalogue/LevelMarker.h"

namespace orvanta {

/// What flies over a level: the airplane with its shadow, or the starship, which has none.
enum class AirplaneKind : std::uint8_t { normal, starship };

constexpr std::string_view toText(AirplaneKind kind) {
    return kind == AirplaneKind::normal ? "normal" : "starship";
}

/// Everything that stands on a level's map. The order of both lists carries meaning.
struct LevelLayout {
    std::vector<LevelBlock> blocks;
    std::vector<LevelMarker> markers;
};

/// One level, and the player's results on it in this run of the app.
struct LevelRecord {
    int totalTrains = 0;  ///< The trains to lead off.
    std::optional<AirplaneKind> airplane;
    std::optional<LevelLayout> data;

    std::string name;  ///< "level01" to "level31".
    int bestScore = 0;
    bool played = false;  ///< Cleared again after a clear with a positive score.
};

}  // namespace orvanta
