#pragma once

#include <deque>
#include <vector>

#include "autoplay/planner/Atlas.h"
#include "autoplay/planner/Clash.h"

namespace orvanta::autoplay {

/// Mends a plan until it is free of collisions. It takes the earliest one and tries every way out
/// of it: either train waits for the other at one of its squares, or takes another course. The
/// cheapest of the plans so made is mended next.
class PlanSearch {
public:
    struct Options {
        /// How many plans to mend before giving up.
        int effort = 0;
        /// Collisions later than this are left for another day.
        double horizon = 0;
        /// Also sees to it that the clicks can be made in time.
        bool clickable = false;
        /// Acts on expected trains before they have entered.
        bool clairvoyant = false;
    };

    PlanSearch(Atlas& atlas, const Situation& situation, const Options& options)
        : atlas_(atlas), situation_(situation), options_(options) {}

    /// None when no way was found. A collision between trains on the map that nothing can prevent
    /// is taken for a near miss.
    [[nodiscard]] std::optional<Plan> mend(const Plan& plan);

private:
    struct Node {
        std::vector<const Itinerary*> plan;
        std::vector<Clash> clashes;
        double cost = 0;
    };

    [[nodiscard]] std::optional<Node> makeRoot(const Plan& plan);
    void findClashes(Node& node, std::size_t first, std::size_t second);
    [[nodiscard]] bool isAvoidable(const Node& node, const Clash& clash) const;
    [[nodiscard]] double knownFrom(const Node& node, const Clash& clash) const;
    [[nodiscard]] bool canHold(const Itinerary& train, const Course::Square& square, double before,
                               double known) const;
    [[nodiscard]] bool canDivert(const Itinerary& train, std::size_t course, double before,
                                 double known) const;

    void giveWay(const Node& node, const Clash& clash, std::size_t side);
    void holdBack(const Node& node, std::size_t runner, double place);
    void divert(const Node& node, std::size_t runner, double before, double known);
    void offer(const Node& parent, std::size_t runner, Itinerary changed);
    void push(Node node);

    Atlas& atlas_;
    const Situation& situation_;
    Options options_;
    std::vector<Clash> nearMisses_;
    std::deque<Itinerary> itineraries_;
    std::deque<Node> nodes_;
    /// A heap of the nodes to mend, by how bad they look.
    std::vector<std::pair<double, std::size_t>> open_;
};

}  // namespace orvanta::autoplay
