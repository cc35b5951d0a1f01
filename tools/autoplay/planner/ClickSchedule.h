#pragma once

#include <span>
#include <vector>

#include "autoplay/planner/Itinerary.h"

namespace orvanta::autoplay {

/// The clicks that carry out a plan, each as late as it can be, which keeps other plans open.
struct ClickSchedule {
    struct Click {
        int beat = 0;
        std::size_t marker = 0;
    };

    /// A train that gets to a place too soon for the clicks to keep up.
    struct Rush {
        std::size_t runner = 0;
        double place = 0;
    };

    /// In the order of time.
    std::vector<Click> clicks;
    /// Empty when the plan can be carried out. Otherwise holding back one of these may help.
    std::vector<Rush> rushes;
};

[[nodiscard]] ClickSchedule scheduleClicks(std::span<const Itinerary* const> plan,
                                           const Situation& situation);

}  // namespace orvanta::autoplay
