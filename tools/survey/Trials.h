#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "autoplay/railway/LevelPlay.h"

namespace orvanta::autoplay {

/// How the runs of one attempt over a range of seeds ended.
struct Tally {
    int runs = 0;
    int cleared = 0;
    /// In the runs that were cleared.
    int clicks = 0;
    /// A line for each run that did not end as it should: cleared, or failed if left alone.
    std::vector<std::string> surprises;
};

struct Trials {
    std::uint64_t firstSeed = 1;
    int seeds = 50;
    /// How many runs are played at a time.
    int jobs = 2;

    /// Plays the attempt once with each seed.
    [[nodiscard]] Tally run(const Attempt& attempt) const;
};

}  // namespace orvanta::autoplay
