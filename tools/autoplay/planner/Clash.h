#pragma once

#include <array>
#include <optional>

#include "autoplay/planner/Itinerary.h"

namespace orvanta::autoplay {

/// Two trains of a plan that are going to collide.
struct Clash {
    std::array<std::size_t, 2> runners{};
    const Contact* contact = nullptr;
    /// Where and when it happens.
    const Zone* zone = nullptr;
    double time = 0;
};

/// The first collision within a contact between the two trains' courses. Leaves `runners` unset.
[[nodiscard]] std::optional<Clash> findClash(const Itinerary& first, const Itinerary& second,
                                             const Contact& contact, const Pace& pace);

/// How much later a train, on that side of the contact, must leave the place `waitingAt` to pass
/// safely behind the other. None when it is in the other's way even there.
[[nodiscard]] std::optional<double> waitToFollow(const Itinerary& train, const Itinerary& other,
                                                 const Contact& contact, std::size_t side,
                                                 double waitingAt);

}  // namespace orvanta::autoplay
