/*
 * Chooses clicks beat by beat and keeps a plan up to date behind them. `decide` must be called
 * once per beat, because it tells the time by counting its calls. When trains enter or the plan
 * has aged, it takes a fresh situation, and `replan` draws futures, ranks candidate plans against
 * them and hands the best to `adopt`. That fills the queue of clicks which later beats empty, and
 * the intentions from which the next replanning can start.
 */
#include "autoplay/planner/Planner.h"

#include <algorithm>

namespace orvanta::autoplay {
namespace {

constexpr int futureCount = 8;
constexpr int mostFuturesPlannedFor = 3;
constexpr int planEffort = 400;
constexpr int futureEffort = 60;

// Times, as the distance that a train runs in them.
constexpr double planHorizon = 1500;
// At a speed of 50 a second, 1100 stands for 22 s, so faster trains are planned for over a shorter
// time.
constexpr double futureHorizon = 1100;
constexpr double entryHorizon = 500;
constexpr double safePlanLife = 120;
constexpr double riskyPlanLife = 40;

// Compares what the trains are told to do, not when they come to rest. Courses are the same by
// address, not by content.
bool sameMoves(const Plan& a, const Plan& b) {
    const auto sameHalt = [](const Itinerary::Halt& x, const Itinerary::Halt& y) {
        return x.square == y.square && x.release == y.release;
    };
    return std::ranges::equal(a, b, [&](const Itinerary& x, const Itinerary& y) {
        return &x.course() == &y.course() && std::ranges::equal(x.halts(), y.halts(), sameHalt);
    });
}

}  // namespace

Planner::Planner(const TrackNetwork& network, std::span<const LevelMarker> markers,
                 const RunSpeed& speed, int trainsToCome)
    : atlas_(network, markers, Pace(speed)), trainsToCome_(trainsToCome) {}

std::optional<std::size_t> Planner::decide(std::span<const Train> trains,
                                           std::span<const LevelMarker> markers) {
    const int beat = beat_++;
    const double now = beat * beatSeconds;
    const std::vector<int> entries = lookout_.spotNewcomers(trains);
    for (const int point : entries) forecast_.noteEntry(point, now);
    // Once this count reaches zero, no more futures are drawn.
    trainsToCome_ -= static_cast<int>(entries.size());

    if (!entries.empty() || beat >= nextPlanBeat_) {
        // The larger beat keeps the distance from the last click, and keeps new clicks out of the
        // past.
        situation_ = {lookout_.locate(trains, markers, now), markers, now,
                      std::max(situation_.firstClickBeat, beat)};
        replan();
        // At a speed of 60, a safe plan is kept for 2 s, or 20 beats, and a risky one for 0.67 s,
        // rounded up to 7 beats.
        nextPlanBeat_ = beatFrom(after(isSafe() ? safePlanLife : riskyPlanLife));
    }

    // A click whose beat has gone by is still made, one per call.
    if (clicks_.empty() || clicks_.front().beat > beat) return std::nullopt;
    const std::size_t marker = clicks_.front().marker;
    clicks_.pop_front();
    // After a click on beat 40, a new plan may click from beat 43 on.
    situation_.firstClickBeat = beat + beatsBetweenClicks;
    return marker;
}

void Planner::replan() {
    // The best candidate points into `futures_`, so it must go before they are redrawn.
    best_.reset();
    considered_.clear();
    drawFutures();

    consider(untouchedPlan());
    if (!isSafe()) consider(intendedPlan());
    std::vector<const Future*> plannedFor;
    // The best plan may change from round to round, so its failures are read afresh. Remembering
    // the futures already planned for keeps a stubborn one from being taken up twice.
    while (best_ && plannedFor.size() < mostFuturesPlannedFor) {
        const auto failure = std::ranges::find_if(best_->failures, [&](const Future* future) {
            return std::ranges::count(plannedFor, future) == 0;
        });
        if (failure == best_->failures.end()) break;
        plannedFor.push_back(*failure);
        considerPlansFor(*plannedFor.back());
    }
    // With no plan at all, the old clicks are as good as any.
    if (best_) adopt(best_->plan);
}

void Planner::drawFutures() {
    futures_.clear();
    // Without futures no plan can fail one, so whatever can be mended then counts as safe.
    for (int i = 0; i < futureCount && trainsToCome_ > 0; ++i) {
        futures_.push_back(
            forecast_.draw(situation_.now, after(entryHorizon), trainsToCome_, i == 0));
    }
}

void Planner::consider(const Plan& start) {
    const PlanSearch::Options options{
        .effort = planEffort, .horizon = after(planHorizon), .clickable = true};
    std::optional<Plan> plan = PlanSearch(atlas_, situation_, options).mend(start);
    const auto isTheSame = [&](const Plan& other) { return sameMoves(*plan, other); };
    if (!plan || std::ranges::any_of(considered_, isTheSame)) return;
    considered_.push_back(*plan);

    Candidate candidate{std::move(*plan)};
    for (Itinerary& itinerary : candidate.plan) {
        // Cleared so that the searches for the futures start with no course ruled out as tried.
        itinerary.triedCourses = 0;
        candidate.cost += itinerary.cost();
    }
    const auto rank = [](const Candidate& each) {
        // Failures weigh before cost: 1 failure at cost 30 ranks ahead of 2 at cost 5.
        return std::pair(each.failures.size(), each.cost);
    };
    for (const Future& future : futures_) {
        // The cost is settled and failures can only be added, so a candidate that is no better by
        // now cannot win.
        if (best_ && rank(candidate) >= rank(*best_)) return;
        if (!mendFor(future, candidate.plan, false)) candidate.failures.push_back(&future);
    }
    if (!best_ || rank(candidate) < rank(*best_)) best_ = std::move(candidate);
}

/// What would be done if that future were certain: afresh, and on top of the best plan so far.
void Planner::considerPlansFor(const Future& future) {
    // The list holds copies of both plans, so `consider` may replace `best_` in the middle of the
    // loop.
    for (const Plan& start : {untouchedPlan(), best_->plan}) {
        std::optional<Plan> plan = mendFor(future, start, true);
        if (!plan) continue;
        // The future's trains were appended last and mending keeps the order. With 5 trains on the
        // map and 2 expected, the itineraries from index 5 on are dropped.
        plan->erase(plan->begin() + std::ssize(start), plan->end());
        consider(*plan);
        if (isSafe()) return;
    }
}

void Planner::adopt(const Plan& plan) {
    std::vector<const Itinerary*> itineraries;
    intentions_.clear();
    for (const Itinerary& itinerary : plan) {
        itineraries.push_back(&itinerary);
        // Filed by id, which stays with a train while its runner is made anew for each situation.
        intentions_[itinerary.runner().id] = {&itinerary.course(), itinerary.halts()};
    }
    const ClickSchedule schedule = scheduleClicks(itineraries, situation_);
    clicks_.assign(schedule.clicks.begin(), schedule.clicks.end());
}

/// On the course that takes the fewest throws.
Itinerary Planner::untouched(const Runner& runner) const {
    std::optional<Itinerary> cheapest;
    for (const Course* course : runner.courses) {
        Itinerary itinerary(runner, *course, atlas_.pace(), situation_);
        if (!cheapest || itinerary.cost() < cheapest->cost()) cheapest = std::move(itinerary);
    }
    // Throws for a runner without courses, so each needs at least one.
    return std::move(cheapest).value();
}

Plan Planner::untouchedPlan() const {
    Plan plan;
    for (const Runner& runner : situation_.runners) plan.push_back(untouched(runner));
    return plan;
}

Plan Planner::intendedPlan() const {
    Plan plan = untouchedPlan();
    for (Itinerary& itinerary : plan) {
        const Runner& runner = itinerary.runner();
        const auto found = intentions_.find(runner.id);
        if (found == intentions_.end()) continue;
        const Intention& intention = found->second;
        // A train whose intended course is no longer open keeps its untouched itinerary, as does
        // one without an intention.
        if (std::ranges::count(runner.courses, intention.course) == 0) continue;
        itinerary = Itinerary(runner, *intention.course, atlas_.pace(), situation_);
        itinerary.resume(intention.halts, situation_.firstClickBeat);
    }
    return plan;
}

// Works on its own copy of the plan. Without clairvoyance, a clash with an expected train can be
// acted on only once that train is known, which is what puts a plan to the test.
std::optional<Plan> Planner::mendFor(const Future& future, Plan plan, bool clairvoyant) {
    for (const Runner& runner : future) plan.push_back(untouched(runner));
    const PlanSearch::Options options{
        .effort = futureEffort, .horizon = after(futureHorizon), .clairvoyant = clairvoyant};
    return PlanSearch(atlas_, situation_, options).mend(plan);
}

/// The time by which a train has run that far from now.
double Planner::after(double distance) const {
    return situation_.now + distance / atlas_.pace().speed;
}

}  // namespace orvanta::autoplay
