/*
 * Searches best first for a plan without collisions. `mend` turns the given plan into a root node,
 * then keeps taking the node with the lowest outlook off a heap, and either returns its plan or
 * has `giveWay` and `holdBack` breed children with one train changed. A child passes through
 * `offer`, which looks for clashes anew for the changed train alone, and `push`, which puts it on
 * the heap. Nodes point to their itineraries: the root's belong to the caller's plan, which must
 * outlive the search, and later ones to a deque.
 */
#include "autoplay/planner/PlanSearch.h"

#include <algorithm>

#include "autoplay/planner/ClickSchedule.h"

namespace orvanta::autoplay {
namespace {

/// About what it costs to mend a collision.
constexpr double costPerClash = 4;

/// Held at the square for one beat more than it is, or else as briefly as can be.
Itinerary heldLonger(Itinerary train, const Course::Square& square, const Situation& situation) {
    // A halt found here must have its release set, which `canHold` has checked for both callers. A
    // release on beat 40 becomes 41.
    const Itinerary::Halt* halt = train.haltAt(square);
    train.hold(square, halt != nullptr ? *halt->release + 1 : situation.firstClickBeat);
    return train;
}

}  // namespace

// Each round takes up one node, so the effort bounds the rounds and not the size of the heap. In a
// fresh search, a missing root leaves the heap empty and the answer is none.
std::optional<Plan> PlanSearch::mend(const Plan& plan) {
    if (std::optional<Node> root = makeRoot(plan)) push(std::move(*root));

    for (int effort = 0; effort < options_.effort && !open_.empty(); ++effort) {
        std::ranges::pop_heap(open_, std::greater());
        // The deque keeps this reference good while children are appended to `nodes_` below; a
        // vector could move the node away.
        const Node& node = nodes_[open_.back().second];
        open_.pop_back();

        if (!node.clashes.empty()) {
            const Clash& clash = *std::ranges::min_element(node.clashes, {}, &Clash::time);
            giveWay(node, clash, 0);
            giveWay(node, clash, 1);
            continue;
        }
        // A plan free of clashes may still ask for clicks that cannot be made in time. Its rushes
        // then lead to children, and the plan itself is not returned.
        std::vector<ClickSchedule::Rush> rushes;
        if (options_.clickable) rushes = scheduleClicks(node.plan, situation_).rushes;
        if (rushes.empty()) {
            // Copied out, since the itineraries made on the way die with the search.
            Plan mended;
            for (const Itinerary* itinerary : node.plan) mended.push_back(*itinerary);
            return mended;
        }
        for (const ClickSchedule::Rush& rush : rushes) holdBack(node, rush.runner, rush.place);
    }
    return std::nullopt;
}

std::optional<PlanSearch::Node> PlanSearch::makeRoot(const Plan& plan) {
    Node root;
    for (const Itinerary& itinerary : plan) root.plan.push_back(&itinerary);
    for (std::size_t second = 0; second < plan.size(); ++second) {
        for (std::size_t first = 0; first < second; ++first) findClashes(root, first, second);
    }
    std::vector<Clash> avoidable;
    for (const Clash& clash : root.clashes) {
        if (isAvoidable(root, clash)) {
            avoidable.push_back(clash);
        } else if (plan[clash.runners[1]].runner().expected()) {
            // The higher index is enough to look at, because the planner appends expected trains
            // after those on the map.
            return std::nullopt;
        } else {
            // Remembered so that `findClashes` passes over this pair and zone from now on.
            // Otherwise the clash could turn up again in a child that changes one of the two
            // trains, and `offer` would drop that child.
            nearMisses_.push_back(clash);
        }
    }
    root.clashes = std::move(avoidable);
    return root;
}

// Callers pass the lower index first, and the comparison with the near misses relies on that
// order.
void PlanSearch::findClashes(Node& node, std::size_t first, std::size_t second) {
    const Itinerary& a = *node.plan[first];
    const Itinerary& b = *node.plan[second];
    for (const Contact& contact : atlas_.contacts(a.course(), b.course())) {
        std::optional<Clash> clash = findClash(a, b, contact, atlas_.pace());
        if (!clash || clash->time > options_.horizon) continue;
        clash->runners = {first, second};
        const auto same = [&](const Clash& miss) {
            return miss.runners == clash->runners && miss.zone == clash->zone;
        };
        if (std::ranges::none_of(nearMisses_, same)) node.clashes.push_back(*clash);
    }
}

// One way out for either train is enough. A halt must lie before the train's stretch of the zone
// begins, while a diversion may part as late as its end.
bool PlanSearch::isAvoidable(const Node& node, const Clash& clash) const {
    const double known = knownFrom(node, clash);
    for (std::size_t side = 0; side < 2; ++side) {
        const Itinerary& train = *node.plan[clash.runners[side]];
        const Stretch stretch = (*clash.zone)[side];
        for (const Course::Square& square : train.course().squares) {
            if (canHold(train, square, stretch.from, known)) return true;
        }
        for (std::size_t course = 0; course < train.runner().courses.size(); ++course) {
            if (canDivert(train, course, stretch.to, known)) return true;
        }
    }
    return false;
}

double PlanSearch::knownFrom(const Node& node, const Clash& clash) const {
    if (options_.clairvoyant) return situation_.now;
    // Both trains must be known before anyone can act on their clash, so the later time counts:
    // 3.0 and 7.5 give 7.5.
    return std::max(node.plan[clash.runners[0]]->knownFrom, node.plan[clash.runners[1]]->knownFrom);
}

bool PlanSearch::canHold(const Itinerary& train, const Course::Square& square, double before,
                         double known) const {
    if (!train.heeds(square) || train.haltPlace(square) >= before) return false;
    if (const Itinerary::Halt* halt = train.haltAt(square)) {
        // A halt can be prolonged while its release is not due before the clash is known. If that
        // is at 7.42 s, the release must be on beat 75 or later.
        return halt->release && *halt->release >= beatFrom(known);
    }
    // A marker that already shows stop needs no click to halt the train, so the first free beat
    // does not matter here.
    if (known <= situation_.now && situation_.showsStop(square.marker)) return true;
    return train.brakesFor(square) > std::max(known, situation_.firstClickBeat * beatSeconds);
}

bool PlanSearch::canDivert(const Itinerary& train, std::size_t course, double before,
                           double known) const {
    const Course& other = *train.runner().courses[course];
    // With a mask of 5, courses 0 and 2 are ruled out.
    if (&other == &train.course() || (train.triedCourses >> course & 1U) != 0) return false;
    const double parting = train.course().partingFrom(other);
    return parting <= before && train.reaches(parting) > known;
}

void PlanSearch::giveWay(const Node& node, const Clash& clash, std::size_t side) {
    const std::size_t runner = clash.runners[side];
    const Itinerary& train = *node.plan[runner];
    const Itinerary& other = *node.plan[clash.runners[1 - side]];
    const Stretch stretch = (*clash.zone)[side];
    const double known = knownFrom(node, clash);

    for (const Course::Square& square : train.course().squares) {
        if (!canHold(train, square, stretch.from, known)) continue;
        Itinerary held = heldLonger(train, square, situation_);
        const Itinerary::Halt halt = *held.haltAt(square);
        const auto wait = waitToFollow(held, other, *clash.contact, side, halt.at);
        if (!wait) continue;
        // The wait comes on top of the trial release, rounded up so that it is not cut short: beat
        // 41 and 0.25 s give beat 44.
        held.hold(square, *halt.release + beatFrom(*wait));
        held.knownFrom = known;
        offer(node, runner, std::move(held));
    }
    divert(node, runner, stretch.to, known);
}

// There is no other train to wait for here, so an existing halt grows by one beat per child. If
// the rush remains, the child comes through here again.
void PlanSearch::holdBack(const Node& node, std::size_t runner, double place) {
    const Itinerary& train = *node.plan[runner];
    for (const Course::Square& square : train.course().squares) {
        if (!canHold(train, square, place, situation_.now)) continue;
        offer(node, runner, heldLonger(train, square, situation_));
    }
    divert(node, runner, place, situation_.now);
}

void PlanSearch::divert(const Node& node, std::size_t runner, double before, double known) {
    const Itinerary& train = *node.plan[runner];
    for (std::size_t course = 0; course < train.runner().courses.size(); ++course) {
        if (!canDivert(train, course, before, known)) continue;
        Itinerary diverted = train.divertedOnto(*train.runner().courses[course], situation_);
        diverted.knownFrom = known;
        offer(node, runner, std::move(diverted));
    }
}

void PlanSearch::offer(const Node& parent, std::size_t runner, Itinerary changed) {
    Node node = parent;
    // The root starts at 0, so the cost is what the changes add to the plan being mended.
    node.cost += changed.cost() - parent.plan[runner]->cost();
    node.plan[runner] = &itineraries_.emplace_back(std::move(changed));
    std::erase_if(node.clashes, [&](const Clash& clash) {
        return clash.runners[0] == runner || clash.runners[1] == runner;
    });
    for (std::size_t other = 0; other < node.plan.size(); ++other) {
        if (other == runner) continue;
        const std::size_t checked = node.clashes.size();
        findClashes(node, std::min(runner, other), std::max(runner, other));
        for (std::size_t i = checked; i < node.clashes.size(); ++i) {
            // Clashes between two other trains need no second look, since neither train has
            // changed.
            if (!isAvoidable(node, node.clashes[i])) return;
        }
    }
    push(std::move(node));
}

void PlanSearch::push(Node node) {
    // A node of cost 2 with 3 clashes looks like 14, so one of cost 9 with 1 clash, at 13, is
    // taken first.
    const double outlook = node.cost + costPerClash * static_cast<double>(node.clashes.size());
    // The size is the index that the node is about to get, so this must come before it is
    // appended.
    open_.emplace_back(outlook, nodes_.size());
    std::ranges::push_heap(open_, std::greater());
    nodes_.push_back(std::move(node));
}

}  // namespace orvanta::autoplay
