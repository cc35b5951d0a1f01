#include "autoplay/planner/Clash.h"

#include <algorithm>

namespace orvanta::autoplay {
namespace {

/// Trains are kept further apart than what counts as a collision, so that a plan still holds when
/// it is looked at again a little later.
constexpr double collisionSeconds = 0.01;
constexpr double safetySeconds = 0.07;

/// A quick test that most pairs pass; false only means that the zones have to be gone through.
bool surelyFollows(const Itinerary& train, const Itinerary& leader, const Contact& contact,
                   std::size_t side, const Pace& pace) {
    const Stretch own = contact.extent[side];
    const Stretch leaders = contact.extent[1 - side];
    const double leaderGone = leader.clears(leaders) + collisionSeconds;
    if (train.enters(own) >= leaderGone) return true;
    if (!train.course().turns.empty() || !leader.course().turns.empty()) return false;

    // Neither ever gains on a train at full speed.
    const double from = std::max(own.from, train.runner().nose);
    const double earliest = train.reaches(from) - from / pace.speed;
    const double latest = leaderGone - leaders.to / pace.speed;
    return earliest + contact.leastLead[side] / pace.speed >= latest;
}

}  // namespace

std::optional<Clash> findClash(const Itinerary& first, const Itinerary& second,
                               const Contact& contact, const Pace& pace) {
    if (first.isPast(contact.extent[0]) || second.isPast(contact.extent[1]) ||
        surelyFollows(first, second, contact, 0, pace) ||
        surelyFollows(second, first, contact, 1, pace)) {
        return std::nullopt;
    }
    std::optional<Clash> clash;
    for (const Zone& zone : contact.zones) {
        if (first.isPast(zone[0]) || second.isPast(zone[1])) continue;
        const double firstEnters = first.enters(zone[0]);
        if (clash && firstEnters >= clash->time) break;
        if (firstEnters >= second.clears(zone[1]) + collisionSeconds) continue;
        const double secondEnters = second.enters(zone[1]);
        if (secondEnters >= first.clears(zone[0]) + collisionSeconds) continue;
        const double time = std::max(firstEnters, secondEnters);
        if (!clash || time < clash->time)
            clash = {.contact = &contact, .zone = &zone, .time = time};
    }
    return clash;
}

std::optional<double> waitToFollow(const Itinerary& train, const Itinerary& other,
                                   const Contact& contact, std::size_t side, double waitingAt) {
    double wait = 0;
    for (const Zone& zone : contact.zones) {
        if (other.isPast(zone[1 - side]) || train.isPast(zone[side])) continue;
        const double overlap = other.clears(zone[1 - side]) - train.enters(zone[side]);
        if (zone[side].from > waitingAt) {
            wait = std::max(wait, overlap + safetySeconds);
        } else if (overlap + collisionSeconds > 0) {
            return std::nullopt;
        }
    }
    return wait;
}

}  // namespace orvanta::autoplay
