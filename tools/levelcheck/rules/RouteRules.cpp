/*
 * Follows trains leg by leg from each entry to see whether they fit, can leave and keep clear of
 * each other. The walks take their next legs from legsAfter and differ in the switches they
 * suppose thrown: all for the entry length, visible ones for the ways out, none for start trains.
 * checkRoutes collects the runs of the start trains as it goes and compares them only when all are
 * known.
 */
#include "levelcheck/rules/RouteRules.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "gamecore/traffic/Entry.h"

namespace orvanta::levelcheck {
namespace {

// Slack for sums of lengths, so that a train that fits exactly is not refused.
constexpr double rounding = 1e-9;

/// Which switches a train may find set either way.
enum class Thrown : std::uint8_t { none, visible, all };

bool isExit(const TrackPoint& point) {
    return point.isDeadEnd() && !point.turnBack && !point.closed;
}

// The result is empty where a train can go no farther, which ends a walk. A closed end wins over a
// turn-back on the same point. From a branch both settings can give the same leg, so the walks
// have to drop duplicates.
std::vector<Leg> legsAfter(const BuiltLevel& level, Leg leg, Thrown thrown) {
    const TrackPoint& point = level.point(leg.to);
    if (point.isPlain()) return {{leg.to, point.otherNeighbour(leg.from)}};
    if (point.isDeadEnd() && point.turnBack && !point.closed) return {{leg.to, leg.from}};
    if (!point.isSwitch()) return {};

    const LevelMarker* marker = level.markerOf(leg.to);
    const bool visible = marker != nullptr && marker->isVisibleSwitch();
    const bool eitherWay = thrown == Thrown::all || (thrown == Thrown::visible && visible);
    std::vector<Leg> legs;
    for (const bool setting : {true, false}) {
        if (!eitherWay && setting != point.turnSwitch) continue;
        if (const auto side = level.sideTaken(leg, setting)) legs.push_back({leg.to, *side});
    }
    return legs;
}

/// From an entry to the front wheels of its longest train.
double entryLength(const TrackPoint& entry) {
    const bool drawn = entry.spawn && entry.spawnMinLen != 0 && entry.spawnMaxLen != 0;
    // The greater length counts whichever way round the two are given. Without a drawn length, a
    // startLen of 0 still counts as one car.
    const int cars =
        drawn ? std::max(entry.spawnMinLen, entry.spawnMaxLen) : std::max(entry.startLen, 1);
    return entryToLeadBogie(entry, cars);
}

// Takes out the shortest open run first, so the first dead end to come out is the nearest: with
// ends at 120 and 80 it returns 80. Where none can be reached, the done set ends the search and
// the result is empty.
std::optional<double> runToFirstDeadEnd(const BuiltLevel& level, Leg entry) {
    std::set<std::pair<double, Leg>> open{{level.length(entry), entry}};
    std::set<Leg> done;
    while (!open.empty()) {
        const auto [run, leg] = *open.begin();
        open.erase(open.begin());
        if (level.point(leg.to).isDeadEnd()) return run;
        if (!done.insert(leg).second) continue;
        for (const Leg next : legsAfter(level, leg, Thrown::all)) {
            open.insert({run + level.length(next), next});
        }
    }
    return std::nullopt;
}

void checkEntryLength(const BuiltLevel& level, Leg entry, Breaches& breaches) {
    const double needed = entryLength(level.point(entry.from));
    const auto run = runToFirstDeadEnd(level, entry);
    if (run && *run < needed - rounding) {
        breaches.push_back({Rule::entryLength, level.position(entry.from),
                            "the longest train needs " + std::to_string(std::lround(needed)) +
                                " of track and has " + std::to_string(std::lround(*run))});
    }
}

/// Every leg that `next` leads to from those in `open`, nearest first.
template <class Next>
std::vector<Leg> gather(std::vector<Leg> open, const Next& next) {
    std::set<Leg> seen(open.begin(), open.end());
    // Goes by index, since push_back may move the elements while the loop runs.
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const Leg leg : next(open[i])) {
            if (seen.insert(leg).second) open.push_back(leg);
        }
    }
    return open;
}

// Walks forward to the legs that a train can reach, then back from the exits; a reached leg that
// the way back misses is a trap. If a visible switch S leads to an exit and to a closed end C, the
// leg from S to C is a trap and the breach lies at S. Only the first trap is reported, which is
// the entry leg if there is no exit.
void checkWaysOut(const BuiltLevel& level, Leg entry, Breaches& breaches) {
    const auto after = [&](Leg leg) { return legsAfter(level, leg, Thrown::visible); };
    const std::vector<Leg> reached = gather({entry}, after);

    std::map<Leg, std::vector<Leg>> before;
    std::vector<Leg> exits;
    for (const Leg leg : reached) {
        for (const Leg next : after(leg)) before[next].push_back(leg);
        if (isExit(level.point(leg.to))) exits.push_back(leg);
    }
    const std::vector<Leg> leaving = gather(exits, [&](Leg leg) { return before[leg]; });

    const std::set<Leg> free(leaving.begin(), leaving.end());
    const auto trap =
        std::find_if(reached.begin(), reached.end(), [&](Leg leg) { return !free.contains(leg); });
    if (trap != reached.end()) {
        breaches.push_back({Rule::waysOut, level.position(trap->from),
                            "a spawned train that goes on from here can never leave"});
    }
}

/// The way of a start train while no switch is thrown, up to a dead end or once round.
struct StartRun {
    /// A leg, and how far from the start point it begins.
    struct Step {
        Leg leg;
        double distance = 0;
    };

    int start = 0;
    double tail = 0;  ///< Where its wheels stand when a run begins.
    double nose = 0;
    std::vector<Step> steps;
    // True when the last leg leads on to the first. A way that closes on a later leg is no
    // circuit.
    bool circuit = false;
};

StartRun startRun(const BuiltLevel& level, Leg entry) {
    const TrackPoint& start = level.point(entry.from);
    StartRun run{entry.from, entryToTail(start) + carBogie, entryLength(start)};
    const auto after = [&](Leg leg) {
        // Stops at a turn-back end too, where legsAfter would send the train back.
        if (level.point(leg.to).isDeadEnd()) return std::vector<Leg>{};
        return legsAfter(level, leg, Thrown::none);
    };
    double distance = 0;
    // With no switch thrown a leg has one follower at most, so gather returns the way in order and
    // the lengths add up: legs of 40, 60 and 50 begin at 0, 40 and 100.
    for (const Leg leg : gather({entry}, after)) {
        run.steps.push_back({leg, distance});
        distance += level.length(leg);
    }
    run.circuit = after(run.steps.back().leg) == std::vector{entry};
    return run;
}

/// Whether `other`'s start point, or any of its wheels, lies on the stretch that `run` stands on.
bool standsOn(const BuiltLevel& level, const StartRun& run, const StartRun& other) {
    for (const StartRun::Step& step : run.steps) {
        if (step.distance > run.nose) break;
        if (step.leg.from == other.start) return true;
        const double length = level.length(step.leg);
        for (const StartRun::Step& shared : other.steps) {
            // Both trains' wheels, measured along this leg.
            double from = other.tail - shared.distance;
            double to = other.nose - shared.distance;
            if (shared.leg == Leg{step.leg.to, step.leg.from}) {
                // The same rails seen the other way: on a leg of 50, wheels from 10 to 30 become
                // 20 to 40.
                from = length - std::exchange(to, length - from);
            } else if (shared.leg != step.leg) {
                continue;
            }
            // The stretch common to both trains' wheels and the leg. Wheels from 60 to 120 and
            // from 20 to 80 on a leg of 100 share 60 to 80. Ranges that just touch count too.
            if (std::max({from, run.tail - step.distance, 0.0}) <=
                std::min({to, run.nose - step.distance, length})) {
                return true;
            }
        }
    }
    return false;
}

bool meetsHeadOn(const StartRun& run, const StartRun& other) {
    const Leg entry = other.steps.front().leg;
    return run.circuit && std::any_of(run.steps.begin(), run.steps.end(), [&](const auto& step) {
               return step.leg == Leg{entry.to, entry.from};
           });
}

void checkStartTrains(const BuiltLevel& level, const std::vector<StartRun>& runs,
                      Breaches& breaches) {
    for (const StartRun& run : runs) {
        for (const StartRun& other : runs) {
            // Each pair is tried in both orders, since the tests are not symmetric. Addresses are
            // compared, so both loops must take references.
            if (&run == &other) continue;
            if (standsOn(level, run, other)) {
                breaches.push_back({Rule::startTrains, level.position(run.start),
                                    "the start train stands on the stretch of another"});
            } else if (meetsHeadOn(run, other)) {
                breaches.push_back({Rule::startTrains, level.position(run.start),
                                    "another start train runs round this circuit the other way"});
            }
        }
    }
}

}  // namespace

void checkRoutes(const BuiltLevel& level, Breaches& breaches) {
    std::vector<StartRun> runs;
    for (const Leg entry : level.entries()) {
        checkEntryLength(level, entry, breaches);
        if (level.point(entry.from).spawn) checkWaysOut(level, entry, breaches);
        if (level.point(entry.from).start) runs.push_back(startRun(level, entry));
    }
    checkStartTrains(level, runs, breaches);
}

}  // namespace orvanta::levelcheck
