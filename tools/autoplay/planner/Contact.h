#pragma once

#include <array>
#include <vector>

#include "autoplay/planner/Course.h"

namespace orvanta::autoplay {

/// A stretch of a course.
struct Stretch {
    double from = 0;
    double to = 0;
};

/// A stretch on each of two courses. Trains that are on both at once collide.
using Zone = std::array<Stretch, 2>;

/// A crossing, or a length of shared track: zones that two trains must pass in one order.
struct Contact {
    std::vector<Zone> zones;
    /// Around all the zones.
    Zone extent;
    /// For each side, the least of its `from` less the other side's `to` over the zones.
    std::array<double, 2> leastLead{};
};

/// Everywhere that the two centre lines come within `reach` of each other.
[[nodiscard]] std::vector<Contact> findContacts(const Course& first, const Course& second,
                                                double reach);

}  // namespace orvanta::autoplay
