/*
 * Makes up trains that may enter later, each set at its spawn point with a time of entry. Entries
 * reported through noteEntry are the times from which the next gap is measured; without one it
 * counts from time zero. drawNext lists the entries still possible and picks one, and draw chains
 * such picks for each source before merging them by time.
 */
#include "autoplay/planner/Forecast.h"

#include <algorithm>

#include "gamecore/traffic/Spawner.h"

namespace orvanta::autoplay {

Forecast::Forecast(Atlas& atlas) : atlas_(atlas) {
    const std::vector<TrackPoint>& points = atlas.network().trackPoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].spawn) sources_.push_back({static_cast<int>(i)});
    }
}

// The point must be one of those gathered in the constructor.
void Forecast::noteEntry(int spawnPoint, double time) {
    std::ranges::find(sources_, spawnPoint, &Source::point)->lastEntry = time;
}

std::vector<Runner> Forecast::draw(double now, double until, int most, bool crowded) {
    std::vector<Runner> trains;
    // A copy, so that made-up entries do not overwrite the ones really seen.
    for (Source source : sources_) {
        Runner next = drawNext(source, now, crowded);
        do {
            source.lastEntry = next.since;
            trains.push_back(std::move(next));
            next = drawNext(source, now, crowded);
        } while (next.since < until);
    }
    std::ranges::stable_sort(trains, {}, &Runner::since);
    if (std::ssize(trains) > most) trains.resize(std::max(most, 0));
    return trains;
}

Runner Forecast::drawNext(const Source& source, double now, bool crowded) {
    const TrackPoint& point = atlas_.network().trackPoints[source.point];
    const double speed = atlas_.pace().speed;
    const int leastGap = source.lastEntry ? point.spawnMinDist : 0;
    const int mostGap = source.lastEntry ? point.spawnMaxDist : Spawner::longestFirstGap;

    struct Entry {
        double time;
        int cars;
    };
    std::vector<Entry> possible;
    for (int gap = leastGap; gap <= mostGap; ++gap) {
        // Longest train first, so that entry 0, which a crowded draw takes, has the shortest gap
        // still possible.
        for (int cars = point.spawnMaxLen; cars >= point.spawnMinLen; --cars) {
            const double due = gap * carLength + (source.lastEntry ? getTrainLong(cars) : 0);
            // Entries fall on whole periods: a gap worth 2.3 periods waits 3.
            const double wait = std::ceil(due / speed / Spawner::period) * Spawner::period;
            const double time = source.lastEntry.value_or(0) + wait;
            // An entry due a beat ago or more would have been noted by now.
            if (time > now - beatSeconds) possible.push_back({time, cars});
        }
    }
    if (possible.empty()) possible.push_back({now, point.spawnMaxLen});
    const Entry entry = possible[crowded ? 0 : dice_.below(static_cast<int>(possible.size()))];

    Runner train{.wheelbase = wheelbaseOf(std::max(entry.cars, 1)),
                 .since = std::max(entry.time, now + beatSeconds),
                 .speed = speed};
    train.nose = spawnedTailPlace + train.wheelbase;
    for (const Course& course : atlas_.coursesFrom(source.point)) train.courses.push_back(&course);
    return train;
}

}  // namespace orvanta::autoplay
