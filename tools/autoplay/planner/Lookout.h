#pragma once

#include <map>
#include <span>
#include <vector>

#include "autoplay/planner/Atlas.h"
#include "autoplay/planner/Runner.h"

namespace orvanta::autoplay {

/// Follows the trains on the map and finds each one's place on its courses.
class Lookout {
public:
    explicit Lookout(Atlas& atlas) : atlas_(atlas) {}

    /// Answers the spawn points of the trains that have entered since the last call.
    std::vector<int> spotNewcomers(std::span<const Train> trains);
    /// The trains must have been spotted.
    [[nodiscard]] std::vector<Runner> locate(std::span<const Train> trains,
                                             std::span<const LevelMarker> markers, double now);

private:
    /// Ties a train's odometer to the places of a family of courses.
    struct Fix {
        const std::vector<Course>* courses = nullptr;
        /// The place of its tail less its odometer.
        double offset = 0;
        double wheelbase = 0;
    };

    void takeFix(const Train& train, Fix& fix);
    [[nodiscard]] static std::vector<const Course*> openCourses(
        const Train& train, const Fix& fix, std::span<const LevelMarker> markers);

    Atlas& atlas_;
    std::map<int, Fix> fixes_;
};

}  // namespace orvanta::autoplay
