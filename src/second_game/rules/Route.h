#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "runtime/math/Rect.h"

namespace orvanta::battle {

/// The marker that an animal follows round a loop of waypoints. The progress is the marker's, so
/// an animal that is taken off the board leaves it to the next one of its number.
class Route {
public:
    explicit Route(std::vector<Vec2> waypoints, std::size_t progress = 0)
        : waypoints_(std::move(waypoints)), current_(progress % waypoints_.size()) {}

    /// The waypoints passed on this round.
    [[nodiscard]] std::size_t progress() const { return current_; }
    [[nodiscard]] Vec2 waypoint() const { return waypoints_.at(current_); }
    /// An animal that touches this has reached the waypoint.
    [[nodiscard]] Rect box() const { return boxAround(waypoint()); }
    [[nodiscard]] static Rect boxAround(Vec2 waypoint) {
        return Rect{waypoint.x, waypoint.y}.widened(reach);
    }

    void advance() { current_ = (current_ + 1) % waypoints_.size(); }
    void rewind() { current_ = 0; }

private:
    static constexpr double reach = 2;

    std::vector<Vec2> waypoints_;
    std::size_t current_;
};

}  // namespace orvanta::battle
