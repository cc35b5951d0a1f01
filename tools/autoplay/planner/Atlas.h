#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "autoplay/planner/Contact.h"
#include "autoplay/planner/Pace.h"
#include "catalogue/LevelMarker.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta::autoplay {

/// The courses of a level and the contacts between them, each worked out once. What it hands out
/// lasts as long as it does.
class Atlas {
public:
    /// Carriages are 10 wide, and cut the curves a little.
    static constexpr double touchingDistance = 11.5;

    Atlas(TrackNetwork network, std::span<const LevelMarker> markers, const Pace& pace);

    /// Every course that begins along the segment between two neighbours. Where some of them
    /// leave the map, only those.
    const std::vector<Course>& coursesFrom(int from, int toward);
    /// The courses of the trains that are placed at a spawn point or a start point.
    const std::vector<Course>& coursesFrom(int entry);
    const std::vector<Contact>& contacts(const Course& first, const Course& second);

    [[nodiscard]] const TrackNetwork& network() const { return network_; }
    [[nodiscard]] const Pace& pace() const { return pace_; }
    [[nodiscard]] std::optional<std::size_t> markerAt(int point) const { return markerAt_[point]; }

private:
    struct Walk;

    void trace(Walk walk, std::vector<Course>& courses);
    void passSwitch(Walk& walk, std::vector<Course>& courses);
    [[nodiscard]] int wayOn(const Walk& walk, bool turnSwitch);

    TrackNetwork network_;
    std::vector<LevelMarker> markers_;
    Pace pace_;
    std::vector<std::optional<std::size_t>> markerAt_;
    std::map<std::pair<int, int>, std::vector<Course>> courses_;
    std::map<std::pair<const Course*, const Course*>, std::vector<Contact>> contacts_;
};

}  // namespace orvanta::autoplay
