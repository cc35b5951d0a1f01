/*
 * Follows each way that trains can take and reports where the player sees too little or sees it
 * too late. Places are distances along a course, mostly stepped through one unit at a time and
 * turned into points to look up in the inks. Most checks need a single way, but checkSquaresMatter
 * runs last over all of them together, because a square is idle only if no way gives it a purpose.
 */
#include "levelcheck/fairness/WayRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "com/lib/GMath.h"
#include "gamecore/traffic/Entry.h"

namespace orvanta::levelcheck {
namespace {

using autoplay::Course;
using autoplay::Pace;

constexpr double trainHalfWidth = 4;
constexpr double secondsToReact = 1;

/// The middle and both sides of a train at a place.
std::array<Vec2, 3> across(const Course& course, double place) {
    const Vec2 middle = course.position(place);
    // One point has no direction, so it is taken from the places one unit before and after.
    const Vec2 ahead = course.position(place + 1) - course.position(place - 1);
    const Vec2 side = GMath::cross(ahead).scaledTo(trainHalfWidth);
    return {middle, middle + side, middle - side};
}

/// The place of the front of the longest train that the way's spawn point puts down.
double spawnedFront(const Way& way) {
    return trainStartOffset + getTrainLong(way.entry->spawnMaxLen);
}

std::optional<Vec2> firstGlimpse(const Course& course, double from, double to, const Sight& sight) {
    // The end is looked at only if it is a whole number of steps away: 0 to 2.5 tries 0, 1 and 2.
    // An empty stretch gives no glimpse.
    for (int i = 0; from + i <= to; ++i) {
        for (const Vec2 point : across(course, from + i)) {
            // One visible side is enough, though the answer is the middle of the track.
            if (!sight.hides(point)) return course.position(from + i);
        }
    }
    return std::nullopt;
}

void checkEnds(const Way& way, const Sight& sight, Breaches& breaches) {
    const Course& course = *way.course;
    // Entries that spawn nothing skip the check of the far end too.
    if (!way.entry->spawn) return;
    if (const auto seen = firstGlimpse(course, trainStartOffset, spawnedFront(way), sight)) {
        breaches.push_back({Rule::unseenEnds, *seen, "a spawned train appears in view"});
    }
    // A carriage goes when its front bogie has got to the end.
    const double rear = course.length() - carLength + carBogie;
    if (const auto seen = firstGlimpse(course, rear, course.length(), sight)) {
        breaches.push_back({Rule::unseenEnds, *seen, "a train vanishes in view"});
    }
}

void checkMeetings(const Way& way, const Sight& sight, Breaches& breaches) {
    for (const Meeting& meeting : way.meetings) {
        const Vec2 first = way.course->position(meeting.from);
        // Without a joint the lines merely come close, which is a breach in view or out of it.
        if (!meeting.joint) {
            breaches.push_back({Rule::linesApart, first, "trains on two lines can touch here"});
            continue;
        }
        const Vec2 joint = way.course->position(*meeting.joint);
        if (!sight.shows(first) || !sight.shows(joint)) {
            breaches.push_back({Rule::meetingsInView, joint, "lines meet out of plain view"});
        }
    }
}

void checkHalt(const Way& way, const Course::Square& square, const Pace& pace, const Sight& sight,
               Breaches& breaches) {
    const Course& course = *way.course;
    const Vec2 position = course.position(square.at);
    const auto isEntered = [&](const Meeting& meeting) {
        // With a haltGap of 10 and a square at 100, a meeting from 90 with its joint at 120
        // counts, and one from 95 does not. A missing joint becomes 0, which rules the meeting out
        // for any square further on.
        return meeting.from <= square.at - pace.haltGap && square.at <= meeting.joint.value_or(0);
    };
    if (std::ranges::any_of(way.meetings, isEntered)) {
        breaches.push_back({Rule::halts, position, "a train halted here is in another's way"});
    }
    // What follows measures from the front of a spawned train, so it needs an entry that spawns.
    if (!way.entry->spawn) return;

    // Once the front is past this place a stop comes too late, so track seen beyond it does not
    // count.
    const double lastChance = square.at - haltMargin - pace.brakingDistance + carBogie;
    int seen = 0;
    for (int i = 0; spawnedFront(way) + i < lastChance; ++i) {
        // The units are summed and need not be in one piece: track glimpsed between two roofs
        // counts as well.
        if (sight.shows(course.position(spawnedFront(way) + i))) ++seen;
    }
    // At a speed of 120, with 90 units seen, 120 - 90 = 30 are missing.
    const long missing = std::lround(secondsToReact * pace.speed) - seen;
    if (missing > 0) {
        breaches.push_back({Rule::halts, position,
                            "a train is seen too late to be stopped here: it needs " +
                                std::to_string(missing) + " more of track in view"});
    }
}

void checkSquaresMatter(std::span<const Way> ways, Breaches& breaches) {
    // Every square starts out idle and is struck off once any way has a joint at or after it. The
    // key is the marker, so a square shared by several ways is reported once.
    std::map<std::size_t, Vec2> idle;
    for (const Way& way : ways) {
        for (const Course::Square& square : way.course->squares) {
            idle[square.marker] = way.course->position(square.at);
        }
    }
    for (const Way& way : ways) {
        for (const Course::Square& square : way.course->squares) {
            // An empty optional compares less than any number, so a meeting without a joint does
            // not count as ahead.
            const auto ahead = [&](const Meeting& meeting) { return meeting.joint >= square.at; };
            if (std::ranges::any_of(way.meetings, ahead)) idle.erase(square.marker);
        }
    }
    for (const auto& [marker, position] : idle) {
        breaches.push_back({Rule::halts, position, "no crossing or merge follows this square"});
    }
}

void checkTrackIsBare(const Course& course, const Sight& sight, Breaches& breaches) {
    for (std::size_t sample = 0; sample < course.samples.size(); ++sample) {
        const Vec2 middle = course.samples[sample];
        // Track that is out of sight or beneath the panel cannot look covered, so it is passed
        // over.
        if (sight.hides(middle) || sight.panel.covers(middle)) continue;
        for (const Vec2 point : across(course, Course::placeOf(sample))) {
            for (const Ink* ink : {&sight.notes, &sight.obstacles, &sight.pasture}) {
                if (!ink->covers(point)) continue;
                // One sample can add several breaches, all placed at its middle. Repeats are left
                // for checkFairness to remove.
                breaches.push_back(
                    {Rule::bareTrack, middle, std::string(ink->at(point)) + " covers the track"});
            }
        }
    }
}

}  // namespace

void checkWays(std::span<const Way> ways, const Pace& pace, const Sight& sight,
               Breaches& breaches) {
    for (const Way& way : ways) {
        checkEnds(way, sight, breaches);
        checkMeetings(way, sight, breaches);
        checkTrackIsBare(*way.course, sight, breaches);
        for (const Course::Square& square : way.course->squares) {
            checkHalt(way, square, pace, sight, breaches);
        }
    }
    checkSquaresMatter(ways, breaches);
}

}  // namespace orvanta::levelcheck
