#pragma once

#include <optional>
#include <vector>

#include "autoplay/planner/Atlas.h"
#include "autoplay/planner/Runner.h"
#include "runtime/math/Random.h"

namespace orvanta::autoplay {

/// Guesses at the trains to come, from the level's spawn ranges and the trains seen to enter. The
/// dice are its own and have nothing to do with the game's.
class Forecast {
public:
    explicit Forecast(Atlas& atlas);

    void noteEntry(int spawnPoint, double time);

    /// One possible future: the next train of every spawn point and any more up to `until`, but no
    /// more than `most`, in the order of time. In a `crowded` one every gap is the shortest.
    [[nodiscard]] std::vector<Runner> draw(double now, double until, int most, bool crowded);

private:
    struct Source {
        int point = 0;
        std::optional<double> lastEntry;
    };

    [[nodiscard]] Runner drawNext(const Source& source, double now, bool crowded);

    Atlas& atlas_;
    std::vector<Source> sources_;
    Random dice_{0};
};

}  // namespace orvanta::autoplay
