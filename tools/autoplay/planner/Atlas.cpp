/*
 * Traces the courses open to a train and keeps them, along with the contacts between them. A Walk
 * runs over the network segment by segment, taking evenly spaced samples; at a switch, passSwitch
 * sends a copy of it back through trace for the other setting. The settings in the network are
 * scratch: wayOn overwrites them, so the first settings are read from the markers. Contacts are
 * found again by the addresses of their courses, which the map keeps in place.
 */
#include "autoplay/planner/Atlas.h"

#include <algorithm>
#include <functional>

#include "trackmodel/TrackMarkers.h"

namespace orvanta::autoplay {
namespace {

/// Where a course that could go on for ever is cut off.
constexpr double longestCourse = 4000;
/// A course that has chosen at so many switches follows the further ones as they are first set.
constexpr int mostChoices = 4;

}  // namespace

/// A course in the making, about to run from `behind` to `ahead`.
struct Atlas::Walk {
    int behind = 0;
    int ahead = 0;
    Course course;
    /// The place of `behind`.
    double place = 0;
    int choices = 0;

    void sampleSegment(const TrackNetwork& network) {
        const Vec2 start = network.position(behind);
        const Vec2 segment = network.position(ahead) - start;
        const double end = place + segment.length();
        // Places count from the start of the course, so the spacing carries over from one segment
        // to the next. Were samples 5 apart, a segment from 12 to 21 would get them at 15 and 20.
        while (Course::placeOf(course.samples.size()) <= end) {
            course.samples.push_back(
                start + segment.scaledTo(Course::placeOf(course.samples.size()) - place));
        }
        place = end;
    }

    /// Leaves out the track that a train does not reach before it turns, both ways.
    void turnBack(double unreached) {
        const double turn = std::max(place - unreached, 0.0);
        course.turns.push_back(turn);
        course.samples.resize(static_cast<std::size_t>(turn / Course::sampleSpacing) + 1);
        // The walk goes on from the dead end itself, so the gap comes off twice. With the dead end
        // at 100 and a gap of 8, the turn is at 92 and the dead end now counts as 84, which makes
        // 92 again 8 further on.
        place = turn - unreached;
        std::swap(behind, ahead);
    }

    void goOnTo(int next) { behind = std::exchange(ahead, next); }
};

Atlas::Atlas(TrackNetwork network, std::span<const LevelMarker> markers, const Pace& pace)
    : network_(std::move(network)),
      markers_(markers.begin(), markers.end()),
      pace_(pace),
      markerAt_(network_.trackPoints.size()) {
    for (const MarkedPoint& marked : applyMarkers(network_, markers_, {pace.speed, pace.speed})) {
        markerAt_[marked.point] = marked.marker;
    }
}

const std::vector<Course>& Atlas::coursesFrom(int from, int toward) {
    std::vector<Course>& courses = courses_[{from, toward}];
    // trace adds at least one course, so an empty list means that this start has not been traced
    // yet.
    if (courses.empty()) {
        trace({.behind = from, .ahead = toward}, courses);
        const auto leaves = [](const Course& course) { return course.leaves; };
        if (std::ranges::any_of(courses, leaves)) std::erase_if(courses, std::not_fn(leaves));
    }
    return courses;
}

const std::vector<Course>& Atlas::coursesFrom(int entry) {
    return coursesFrom(entry, network_.trackPoints[entry].entryNeighbour());
}

const std::vector<Contact>& Atlas::contacts(const Course& first, const Course& second) {
    const auto [entry, isNew] = contacts_.try_emplace({&first, &second});
    // Two courses may have no contact at all, so an empty list cannot serve as the sign of a new
    // entry.
    if (isNew) entry->second = findContacts(first, second, touchingDistance);
    return entry->second;
}

void Atlas::trace(Walk walk, std::vector<Course>& courses) {
    while (walk.place < longestCourse && walk.ahead != FollowTrackResult::noPoint) {
        walk.sampleSegment(network_);
        const TrackPoint& point = network_.trackPoints[walk.ahead];
        if (point.isPlain()) {
            const auto marker = markerAt_[walk.ahead];
            if (marker && markers_[*marker].spd)
                walk.course.squares.push_back({walk.place, *marker});
            walk.goOnTo(point.otherNeighbour(walk.behind));
        } else if (point.isSwitch()) {
            passSwitch(walk, courses);
        } else if (point.turnBack) {
            walk.turnBack(pace_.haltGap);
        } else {
            walk.course.leaves = !point.closed;
            break;
        }
    }
    courses.push_back(std::move(walk.course));
}

void Atlas::passSwitch(Walk& walk, std::vector<Course>& courses) {
    const auto marker = markerAt_[walk.ahead];
    const bool setting = marker && markers_[*marker].turnSwitch;
    const int next = wayOn(walk, setting);
    if (marker && markers_[*marker].isVisibleSwitch()) {
        Course::Switch& passed =
            walk.course.switches.emplace_back(Course::Switch{walk.place, *marker});
        const int otherNext = wayOn(walk, !setting);
        if (otherNext != next) passed.turnSwitch = setting;
        // A walk forks at no more than 4 switches, so one start yields at most 16 courses. Where
        // both settings lead the same way there is nothing to choose, and the switch counts for
        // nothing.
        if (otherNext != next && ++walk.choices <= mostChoices) {
            Walk other = walk;
            // The copy was made with this switch already at the back of its list.
            other.course.switches.back().turnSwitch = !setting;
            other.goOnTo(otherNext);
            trace(std::move(other), courses);
        }
    }
    walk.goOnTo(next);
}

int Atlas::wayOn(const Walk& walk, bool turnSwitch) {
    network_.trackPoints[walk.ahead].turnSwitch = turnSwitch;
    return network_.getSwitchSide(walk.ahead, walk.behind).value_or(FollowTrackResult::noPoint);
}

}  // namespace orvanta::autoplay
