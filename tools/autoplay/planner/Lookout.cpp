#include "autoplay/planner/Lookout.h"

#include <algorithm>

namespace orvanta::autoplay {
namespace {

/// A train further than this from where a course would have it is not on that course.
constexpr double tolerance = 1;
/// A course that is cut off sooner than this ahead of its train is traced anew.
constexpr double leastOutlook = 2500;

/// The last carriage is the last to leave the map.
int idOf(const Train& train) {
    return train.carriages.back().id;
}

bool isOnTheMap(const Train& train) {
    return !train.leftTheLevel && !train.carriages.empty() && !train.carriages.back().overflow;
}

bool goesForward(const Train& train) {
    if (train.speed != 0) return train.speed > 0;
    return (train.stop ? train.lastSpeedToReach : train.speedToReach) >= 0;
}

/// The hindmost bogie, facing the way that the train goes.
Bogie tailOf(const Train& train) {
    if (goesForward(train)) return train.carriages.back().bogie2;
    return train.carriages.front().bogie1.reversed();
}

/// Goes by both bogies of the hindmost carriage: one alone tells neither which way the train runs,
/// nor which branch it has just taken.
bool isOn(const Course& course, double tail, const Train& train) {
    const Vec2 next =
        goesForward(train) ? train.carriages.back().bogie1.pnt : train.carriages.front().bogie2.pnt;
    const double beyondEnd = std::max(tail + carBogieDist - course.length(), 0.0);
    return distance(course.position(tail), tailOf(train).pnt) <= tolerance &&
           distance(course.position(tail + carBogieDist), next) <= tolerance + beyondEnd;
}

}  // namespace

std::vector<int> Lookout::spotNewcomers(std::span<const Train> trains) {
    const std::vector<TrackPoint>& points = atlas_.network().trackPoints;
    std::vector<int> entries;
    for (const Train& train : trains) {
        if (!isOnTheMap(train) || fixes_.contains(idOf(train))) continue;
        Fix& fix = fixes_[idOf(train)];
        fix.wheelbase = wheelbaseOf(static_cast<int>(train.carriages.size()));
        takeFix(train, fix);
        for (int point = 0; point < std::ssize(points); ++point) {
            if (!points[point].spawn) continue;
            const std::vector<Course>& courses = atlas_.coursesFrom(point);
            const Vec2 tail = courses.front().position(spawnedTailPlace + train.totalDistance);
            if (distance(tail, tailOf(train).pnt) > tolerance) continue;
            fix.courses = &courses;
            fix.offset = spawnedTailPlace;
            entries.push_back(point);
        }
    }
    return entries;
}

std::vector<Runner> Lookout::locate(std::span<const Train> trains,
                                    std::span<const LevelMarker> markers, double now) {
    std::vector<Runner> runners;
    for (const Train& train : trains) {
        if (!isOnTheMap(train)) continue;
        Fix& fix = fixes_.at(idOf(train));
        std::vector<const Course*> courses = openCourses(train, fix, markers);
        if (courses.empty()) {
            takeFix(train, fix);
            courses = openCourses(train, fix, markers);
        }
        if (courses.empty()) continue;
        // A halted train waits for the square that holds it, even from beyond it.
        const std::optional<int> square = train.stop ? train.stopSignID : train.lastStopID;
        runners.push_back({.id = idOf(train),
                           .courses = std::move(courses),
                           .wheelbase = fix.wheelbase,
                           .since = now,
                           .nose = fix.offset + train.totalDistance + fix.wheelbase,
                           .speed = std::abs(train.speed),
                           .braking = train.stop || train.speed * train.speedToReach < 0,
                           .lastSquare = square ? atlas_.markerAt(*square) : std::nullopt,
                           .held = train.stop});
    }
    return runners;
}

void Lookout::takeFix(const Train& train, Fix& fix) {
    const Bogie tail = tailOf(train);
    fix.courses = &atlas_.coursesFrom(tail.p1, tail.p2);
    fix.offset = tail.pOffs - train.totalDistance;
}

std::vector<const Course*> Lookout::openCourses(const Train& train, const Fix& fix,
                                                std::span<const LevelMarker> markers) {
    const double tail = fix.offset + train.totalDistance;
    // A switch cannot be thrown under a train, so its setting tells which way the train went.
    const auto wentOtherWay = [&](const Course::Switch& point) {
        return point.at > tail && point.at <= tail + fix.wheelbase &&
               point.turnSwitch == !markers[point.marker].turnSwitch;
    };
    std::vector<const Course*> open;
    for (const Course& course : *fix.courses) {
        const bool runsOut = !course.leaves && course.length() - tail < leastOutlook;
        const bool hasTurned = !course.turns.empty() && course.turns.front() < tail;
        if (runsOut || hasTurned || !isOn(course, tail, train)) continue;
        if (std::ranges::none_of(course.switches, wentOtherWay)) open.push_back(&course);
    }
    return open;
}

}  // namespace orvanta::autoplay
