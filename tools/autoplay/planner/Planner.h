#pragma once

#include <deque>
#include <map>
#include <optional>
#include <span>

#include "autoplay/planner/ClickSchedule.h"
#include "autoplay/planner/Forecast.h"
#include "autoplay/planner/Lookout.h"
#include "autoplay/planner/PlanSearch.h"

namespace orvanta::autoplay {

/// Decides which control to click when.
///
/// It finds a cheap plan for the trains on the map, and tries it against guessed futures: could it
/// still be mended once their trains had entered? Each future that it fails suggests another plan,
/// and the one that fails the fewest is followed until there is news.
class Planner {
public:
    /// Made when the run begins.
    Planner(const TrackNetwork& network, std::span<const LevelMarker> markers,
            const RunSpeed& speed, int trainsToCome);
    Planner(const Planner&) = delete;
    Planner& operator=(const Planner&) = delete;

    /// To be called on every beat of the run. Answers the marker to click now, if any.
    std::optional<std::size_t> decide(std::span<const Train> trains,
                                      std::span<const LevelMarker> markers);

private:
    using Future = std::vector<Runner>;

    struct Candidate {
        Plan plan;
        /// The futures that it cannot be mended for.
        std::vector<const Future*> failures;
        double cost = 0;
    };

    struct Intention {
        const Course* course = nullptr;
        std::vector<Itinerary::Halt> halts;
    };

    void replan();
    void drawFutures();
    void consider(const Plan& start);
    void considerPlansFor(const Future& future);
    void adopt(const Plan& plan);

    [[nodiscard]] Itinerary untouched(const Runner& runner) const;
    [[nodiscard]] Plan untouchedPlan() const;
    [[nodiscard]] Plan intendedPlan() const;
    [[nodiscard]] std::optional<Plan> mendFor(const Future& future, Plan plan, bool clairvoyant);
    [[nodiscard]] double after(double distance) const;
    [[nodiscard]] bool isSafe() const { return best_ && best_->failures.empty(); }

    Atlas atlas_;
    Lookout lookout_{atlas_};
    Forecast forecast_{atlas_};
    int trainsToCome_;

    int beat_ = 0;
    int nextPlanBeat_ = 0;
    std::deque<ClickSchedule::Click> clicks_;
    /// What the plan being followed has each train do, by its id.
    std::map<int, Intention> intentions_;

    Situation situation_;
    std::vector<Future> futures_;
    std::vector<Plan> considered_;
    std::optional<Candidate> best_;
};

}  // namespace orvanta::autoplay
