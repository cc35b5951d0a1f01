#pragma once

#include <cstdint>
#include <vector>

#include "autoplay/planner/Contact.h"
#include "autoplay/planner/Pace.h"
#include "autoplay/planner/Runner.h"

namespace orvanta::autoplay {

/// What one train is going to do: its course, where it halts and until when.
class Itinerary {
public:
    struct Halt {
        double at = 0;
        /// Null at a turn-back end.
        const Course::Square* square = nullptr;
        /// The beat of the click that lets the train go; none when it needs no click.
        std::optional<int> release;
        double arrival = 0;
        double departure = 0;
    };

    /// The train halts only where it has to.
    Itinerary(const Runner& runner, const Course& course, const Pace& pace,
              const Situation& situation);

    [[nodiscard]] const Runner& runner() const { return *runner_; }
    [[nodiscard]] const Course& course() const { return *course_; }
    [[nodiscard]] const std::vector<Halt>& halts() const { return halts_; }
    [[nodiscard]] const Halt* haltAt(const Course::Square& square) const;

    /// When the lead bogie gets to a place.
    [[nodiscard]] double reaches(double place) const;
    [[nodiscard]] double enters(Stretch stretch) const { return reaches(stretch.from); }
    [[nodiscard]] double clears(Stretch stretch) const {
        return reaches(stretch.to + runner_->wheelbase);
    }
    [[nodiscard]] bool isPast(Stretch stretch) const {
        return stretch.to + runner_->wheelbase <= runner_->nose;
    }

    /// Whether the square still has a say over the train.
    [[nodiscard]] bool heeds(const Course::Square& square) const;
    /// Where the train would stand for a square, and when it would have to begin braking.
    [[nodiscard]] double haltPlace(const Course::Square& square) const;
    [[nodiscard]] double brakesFor(const Course::Square& square) const;

    /// Holds the train at a square until that beat, or as briefly as can be if that is too early.
    /// Its holds further on are dropped.
    void hold(const Course::Square& square, int release);
    /// The same, up to the switch at which another of its courses parts from this one.
    [[nodiscard]] Itinerary divertedOnto(const Course& other, const Situation& situation) const;
    /// Takes over the holds of an earlier plan on the same course that are still to come.
    void resume(const std::vector<Halt>& halts, int firstClickBeat);

    /// In clicks; lost time counts as a fraction of one.
    [[nodiscard]] double cost() const;

    /// What it is made for is not known before this time, so only later things can be changed.
    double knownFrom = 0;
    /// A bit for each of the runner's courses that it has been diverted from.
    std::uint32_t triedCourses = 0;

private:
    void addHaltUnderWay(const Situation& situation);
    void retime();
    [[nodiscard]] double resumesAt(const Halt& halt) const;

    const Runner* runner_;
    const Course* course_;
    const Pace* pace_;
    std::vector<Halt> halts_;
    /// Where and when a train would have had to start from rest to move as this one does.
    double originPlace_ = 0;
    double originTime_ = 0;
    int throws_ = 0;
};

/// An itinerary for each runner of a situation, in their order.
using Plan = std::vector<Itinerary>;

}  // namespace orvanta::autoplay
