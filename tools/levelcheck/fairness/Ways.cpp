#include "levelcheck/fairness/Ways.h"

namespace orvanta::levelcheck {
namespace {

using namespace autoplay;

/// Two lines that cross have samples at least this close.
constexpr double jointDistance = Course::sampleSpacing;

std::optional<double> findJoint(const Course& own, const Course& other, const Contact& contact) {
    for (const auto& [here, there] : contact.zones) {
        for (int i = 0; here.from + i <= here.to; ++i) {
            const Vec2 point = own.position(here.from + i);
            for (int j = 0; there.from + j <= there.to; ++j) {
                if (distance(point, other.position(there.from + j)) < jointDistance) {
                    return here.from + i;
                }
            }
        }
    }
    return std::nullopt;
}

void addMeetings(Way& way, const Way& other, Atlas& atlas) {
    // A shuttle runs back over its own way.
    if (way.entry == other.entry && !way.course->turns.empty()) return;
    for (const Contact& contact : atlas.contacts(*way.course, *other.course)) {
        const auto& [here, there] = contact.extent;
        // Where one of the ways begins or is cut off, they were together already.
        const bool cutOff = !other.course->leaves && there.to >= other.course->length();
        if (here.from <= 0 || there.from <= 0 || cutOff) continue;
        way.meetings.push_back({here.from, findJoint(*way.course, *other.course, contact)});
    }
}

}  // namespace

std::vector<Way> findWays(const BuiltLevel& level, Atlas& atlas) {
    std::vector<Way> ways;
    for (const Leg entry : level.entries()) {
        for (const Course& course : atlas.coursesFrom(entry.from)) {
            ways.push_back({&level.point(entry.from), &course});
        }
    }
    for (Way& way : ways) {
        for (const Way& other : ways) addMeetings(way, other, atlas);
    }
    return ways;
}

}  // namespace orvanta::levelcheck
