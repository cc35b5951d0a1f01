/*
 * Turns places on a course into points of the map and finds where two courses divide.
 */
#include "autoplay/planner/Course.h"

#include <algorithm>

namespace orvanta::autoplay {

Vec2 Course::position(double place) const {
    const double index = std::clamp(place, 0.0, length()) / sampleSpacing;
    const auto before = static_cast<std::size_t>(index);
    // The last sample has no next one to blend with. Place 5 is halfway between samples 2 and 3.
    if (before + 1 >= samples.size()) return samples.back();
    const double share = index - static_cast<double>(before);
    return samples[before] + (samples[before + 1] - samples[before]) * share;
}

double Course::partingFrom(const Course& other) const {
    // Compared by rank, so both lists must match up to the parting.
    for (std::size_t i = 0; i < std::min(switches.size(), other.switches.size()); ++i) {
        if (switches[i].turnSwitch != other.switches[i].turnSwitch) return switches[i].at;
    }
    return length();
}

}  // namespace orvanta::autoplay
