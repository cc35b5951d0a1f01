#include "autoplay/planner/ClickSchedule.h"

#include <algorithm>
#include <cstdlib>

namespace orvanta::autoplay {
namespace {

using Rush = ClickSchedule::Rush;

/// Allows for the difference between an itinerary and the fixed steps.
constexpr double slack = 0.05;

/// A time in which a control must not be clicked, and the setting that it must have by then: at
/// stop, or turned.
struct Need {
    double from = 0;
    double to = 0;
    std::optional<bool> set;
    /// The click must come at `from` and no earlier.
    bool punctual = false;
    Rush rush;
};

/// A click that has yet to be given one of the beats from `first` to `last`.
struct Task {
    std::size_t marker = 0;
    int first = 0;
    int last = 0;
    Rush rush;
};

using Needs = std::vector<std::vector<Need>>;

void addSquareNeeds(const Itinerary& train, std::size_t runner, Needs& needs) {
    for (const Course::Square& square : train.course().squares) {
        if (!train.heeds(square)) continue;
        std::vector<Need>& list = needs[square.marker];
        const Itinerary::Halt* halt = train.haltAt(square);
        const double from = train.brakesFor(square) - slack;
        const Rush rush{runner, square.at};
        if (halt != nullptr && halt->release) {
            const double release = *halt->release * beatSeconds;
            list.push_back({from, release - slack, true, false, rush});
            list.push_back({release, release + slack, false, true, rush});
        } else {
            const double to = halt != nullptr ? halt->departure : train.reaches(square.at);
            list.push_back({from, to + slack, false, false, rush});
        }
    }
}

void addSwitchNeeds(const Itinerary& train, std::size_t runner, Needs& needs) {
    for (const Course::Switch& point : train.course().switches) {
        const Stretch stretch{point.at, point.at};
        if (train.isPast(stretch)) continue;
        // A square just beyond the switch is only seen through it.
        double from = train.enters(stretch);
        for (const Course::Square& square : train.course().squares) {
            if (point.turnSwitch && square.at > point.at) {
                from = std::min(from, train.brakesFor(square));
            }
        }
        needs[point.marker].push_back({.from = from - slack,
                                       .to = train.clears(stretch) + slack,
                                       .set = point.turnSwitch,
                                       .rush = {runner, point.at}});
    }
}

std::vector<Task> listTasks(Needs& needs, const Situation& situation) {
    std::vector<Task> tasks;
    for (std::size_t marker = 0; marker < needs.size(); ++marker) {
        std::ranges::stable_sort(needs[marker], {}, &Need::from);
        // A square is set when it shows stop, whatever its record says of `turnSwitch`.
        const bool isSquare = situation.markers[marker].spd.has_value();
        bool set = isSquare ? situation.showsStop(marker) : situation.markers[marker].turnSwitch;
        int first = situation.firstClickBeat;
        for (const Need& need : needs[marker]) {
            if (!need.set) continue;
            if (*need.set != set) {
                const int last = beatUntil(need.from);
                tasks.push_back(
                    {marker, need.punctual ? std::max(first, last) : first, last, need.rush});
                set = *need.set;
            }
            first = std::max(first, beatFrom(need.to));
        }
    }
    return tasks;
}

bool tooClose(int beat, int other) {
    return std::abs(beat - other) < beatsBetweenClicks;
}

/// `placed` are the tasks that have their beat, as their `last`.
std::optional<int> latestFreeBeat(const Task& task, const std::vector<Task>& placed,
                                  const std::vector<Need>& needs) {
    for (int beat = task.last; beat >= task.first; --beat) {
        const double time = beat * beatSeconds;
        const auto crowds = [&](const Task& other) { return tooClose(beat, other.last); };
        const auto locks = [&](const Need& need) {
            return !need.set && need.from < time && time < need.to;
        };
        if (std::ranges::none_of(placed, crowds) && std::ranges::none_of(needs, locks)) return beat;
    }
    return std::nullopt;
}

}  // namespace

ClickSchedule scheduleClicks(std::span<const Itinerary* const> plan, const Situation& situation) {
    Needs needs(situation.markers.size());
    for (std::size_t runner = 0; runner < plan.size(); ++runner) {
        addSquareNeeds(*plan[runner], runner, needs);
        addSwitchNeeds(*plan[runner], runner, needs);
    }
    std::vector<Task> tasks = listTasks(needs, situation);
    std::ranges::stable_sort(tasks, {}, [](const Task& task) { return task.last - task.first; });

    ClickSchedule schedule;
    std::vector<Task> placed;
    for (Task task : tasks) {
        const std::optional<int> beat = latestFreeBeat(task, placed, needs[task.marker]);
        if (!beat) {
            schedule.rushes.push_back(task.rush);
            for (const Task& other : placed) {
                if (tooClose(task.last, other.last)) schedule.rushes.push_back(other.rush);
            }
            break;
        }
        task.last = *beat;
        placed.push_back(task);
        schedule.clicks.push_back({*beat, task.marker});
    }
    std::ranges::sort(schedule.clicks, {}, &ClickSchedule::Click::beat);
    return schedule;
}

}  // namespace orvanta::autoplay
