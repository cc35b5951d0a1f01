/*
 * Works out when a train reaches the places of its course, given its halts. The motion is split
 * into legs, each a start from rest at the origin or the last halt, plus the time lost in braking
 * for the next. The halts stay in order of place, and retime must follow a change to them, since a
 * departure shifts all later legs. Runner, course and pace are kept by pointer and must outlive
 * the itinerary.
 */
#include "autoplay/planner/Itinerary.h"

#include <algorithm>

namespace orvanta::autoplay {
namespace {

constexpr double clicksPerHold = 2;
/// Falling behind by this distance is as bad as a click: it lets the next train close up.
constexpr double distancePerClick = 100;
/// A train just beyond the place where it should turn is still turning.
constexpr double turnTolerance = 5;

}  // namespace

Itinerary::Itinerary(const Runner& runner, const Course& course, const Pace& pace,
                     const Situation& situation)
    : knownFrom(runner.since), runner_(&runner), course_(&course), pace_(&pace) {
    for (const double turn : course.turns) {
        // With the tolerance of 5, a turn at 100 still counts for a nose at 103, and the halt is
        // then put at 103.
        if (turn > runner.nose - turnTolerance) halts_.push_back({std::max(turn, runner.nose)});
    }
    if (runner.held) addHaltUnderWay(situation);
    for (const Course::Switch& point : course.switches) {
        const bool setting = situation.markers[point.marker].turnSwitch;
        if (point.at > runner.nose && point.turnSwitch == !setting) ++throws_;
    }

    const bool braking = runner.braking && !halts_.empty();
    const double runUp = braking ? pace.brakingDistance : pace.rampDistance(runner.speed);
    originPlace_ = runner.nose - runUp;
    originTime_ = runner.since - pace.timeFromRest(runUp);
    // Takes off the braking loss that reaches will add for the first halt, so that the nose's own
    // place comes out at `since`.
    if (braking) originTime_ -= pace.brakingLoss(halts_.front().at - runner.nose);
    retime();
}

void Itinerary::addHaltUnderWay(const Situation& situation) {
    const Runner& runner = *runner_;
    const auto square = std::ranges::find_if(course_->squares, [&](const Course::Square& each) {
        // A held train may stand past its square, so the search goes back as far as its tail.
        return each.marker == runner.lastSquare && each.at > runner.nose - runner.wheelbase;
    });
    if (square == course_->squares.end()) return;

    const double rest = pace_->rampDistance(runner.speed) - runner.speed * stepSeconds / 2;
    Halt halt{runner.nose + std::max(rest, 0.0), &*square};
    // If the square no longer shows stop, the train needs no further click and `release` stays
    // empty.
    if (situation.showsStop(square->marker)) halt.release = situation.firstClickBeat;
    halts_.insert(halts_.begin(), halt);
}

// Compares addresses, so the square must be the course's own element and not a copy.
const Itinerary::Halt* Itinerary::haltAt(const Course::Square& square) const {
    const auto halt = std::ranges::find(halts_, &square, &Halt::square);
    return halt == halts_.end() ? nullptr : &*halt;
}

/// At a turn the other end of the train becomes its nose.
double Itinerary::resumesAt(const Halt& halt) const {
    return halt.square != nullptr ? halt.at : halt.at + runner_->wheelbase;
}

double Itinerary::reaches(double place) const {
    if (place <= runner_->nose) return runner_->since;
    double from = originPlace_;
    double start = originTime_;
    for (const Halt& halt : halts_) {
        if (place <= halt.at) {
            return start + pace_->timeFromRest(place - from) + pace_->brakingLoss(halt.at - place);
        }
        from = resumesAt(halt);
        start = halt.departure;
    }
    return start + pace_->timeFromRest(place - from);
}

void Itinerary::retime() {
    double from = originPlace_;
    double start = originTime_;
    for (Halt& halt : halts_) {
        halt.arrival = start + pace_->timeFromRest(halt.at - from) + pace_->brakingLoss(0);
        halt.departure = halt.arrival;
        if (halt.release) {
            // The later beat is stored, so the release asked for is not kept if the train arrives
            // too late for it.
            halt.release = std::max(*halt.release, beatFrom(halt.arrival));
            halt.departure = *halt.release * beatSeconds;
        }
        if (halt.square != nullptr) halt.departure += stepSeconds / 2;
        from = resumesAt(halt);
        start = halt.departure;
    }
}

bool Itinerary::heeds(const Course::Square& square) const {
    if (haltAt(square) != nullptr) return true;
    if (square.at <= runner_->nose) return false;
    const bool releasedByIt =
        square.marker == runner_->lastSquare && square.at < runner_->nose + carLength;
    // At a turn the nose jumps by a wheelbase. With a turn at 300 and a wheelbase of 40, squares
    // after 300 and up to 340 are passed over.
    const auto turnsOverIt = [&](const Halt& halt) {
        return halt.square == nullptr && square.at > halt.at && square.at <= resumesAt(halt);
    };
    return !releasedByIt && std::ranges::none_of(halts_, turnsOverIt);
}

double Itinerary::haltPlace(const Course::Square& square) const {
    if (const Halt* halt = haltAt(square)) return halt->at;
    // Short of the square by the halt gap, or further on if the train is too fast to stop by then.
    return std::max(square.at - pace_->haltGap,
                    runner_->nose + pace_->rampDistance(runner_->speed));
}

double Itinerary::brakesFor(const Course::Square& square) const {
    return reaches(square.at - haltMargin - pace_->brakingDistance);
}

void Itinerary::hold(const Course::Square& square, int release) {
    // Worked out before the erase, which may remove this square's own halt. Turns are kept, since
    // the train halts there whatever the squares show.
    const double place = haltPlace(square);
    std::erase_if(halts_, [&](const Halt& halt) { return halt.square && halt.at >= place; });
    halts_.insert(std::ranges::upper_bound(halts_, place, {}, &Halt::at),
                  {place, &square, release});
    retime();
}

Itinerary Itinerary::divertedOnto(const Course& other, const Situation& situation) const {
    Itinerary diverted(*runner_, other, *pace_, situation);
    const double parting = course_->partingFrom(other);
    for (const Halt& halt : halts_) {
        if (!halt.release || halt.square->at > parting) continue;
        // An index in one course serves for the other because both must list the same squares up
        // to the parting. The halts are replayed in order of place, as hold drops those further
        // on.
        diverted.hold(other.squares[halt.square - course_->squares.data()], *halt.release);
    }
    const auto own = std::ranges::find(runner_->courses, course_) - runner_->courses.begin();
    diverted.triedCourses = triedCourses | 1U << own;
    diverted.knownFrom = knownFrom;
    return diverted;
}

void Itinerary::resume(const std::vector<Halt>& halts, int firstClickBeat) {
    for (const Halt& halt : halts) {
        if (!halt.release || !heeds(*halt.square)) continue;
        const Halt* underWay = haltAt(*halt.square);
        // This halt ends without a click, so the old hold must not be put back on it.
        if (underWay != nullptr && !underWay->release) continue;
        hold(*halt.square, std::max(*halt.release, firstClickBeat));
    }
}

double Itinerary::cost() const {
    double cost = throws_;
    for (const Halt& halt : halts_) {
        if (!halt.release) continue;
        // A wait of 3 seconds at speed 50 costs 2 + 1.5 clicks.
        cost += clicksPerHold + (halt.departure - halt.arrival) * pace_->speed / distancePerClick;
    }
    return cost;
}

}  // namespace orvanta::autoplay
