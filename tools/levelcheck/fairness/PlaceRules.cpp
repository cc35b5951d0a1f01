/*
 * Checks the surroundings of what a player clicks. Controls must be clear of the frame, of one
 * another and of pictures, which is judged by squares around them. Herds need open ground, judged
 * by sampling spots in their circle, and most of them need a track inside it. Both checks only add
 * to the caller's list of breaches.
 */
#include "levelcheck/fairness/PlaceRules.h"

#include <algorithm>

#include "gamecore/GameArea.h"
#include "gamecore/map/CowState.h"
#include "trackmodel/TrackGeometry.h"

namespace orvanta::levelcheck {
namespace {

/// From the middle of a control to the edge of its sign.
constexpr double signReach = 13;
constexpr int leastOpenPercent = 80;

Rect around(const LevelMarker& marker, double reach) {
    return Rect{marker.x, marker.y}.widened(reach);
}

/// Empty when there is nothing.
std::string_view whatCrowds(const LevelMarker& control, std::span<const LevelMarker> markers,
                            const Sight& sight) {
    const Rect area = around(control, squareReach);
    // The union differs from the opening only if the area sticks out of it.
    if (mapOpening.united(area) != mapOpening) return "the frame";
    for (const LevelMarker& other : markers) {
        // Compares addresses, so a control never crowds itself, but a second one at the same
        // position does. The control must therefore be an element of the span and not a copy.
        if (&other != &control && other.takesClicks() &&
            area.overlaps(around(other, squareReach))) {
            return "another control";
        }
    }
    const Rect sign = around(control, signReach);
    // The panel and the notes are tested over the squareReach area, scenery only beneath the sign.
    // The first name found is reported, so this order decides which one.
    for (const std::string_view name :
         {sight.panel.within(area), sight.notes.within(area), sight.roofs.within(sign),
          sight.obstacles.within(sign), sight.pasture.within(sign)}) {
        if (!name.empty()) return name;
    }
    return {};
}

/// Counts the ground as the cows use it: they start at any distance alike, so the middle most.
int openPercent(Vec2 herd, const Sight& sight) {
    constexpr int rings = 20;
    constexpr int degreesApart = 10;
    int open = 0;
    for (int ring = 0; ring < rings; ++ring) {
        for (int degrees = 0; degrees < 360; degrees += degreesApart) {
            // Ring 0 puts all its 36 spots on the middle itself, which alone is worth 5%. The
            // outermost ring lies at 19/20 of the radius.
            const Vec2 spot = herd + rotateBy(degrees, {CowState::herdRadius * ring / rings, 0});
            if (sight.shows(spot) && !sight.obstacles.covers(spot)) ++open;
        }
    }
    // There are 20 * 36 = 720 spots and the division rounds down: 576 open ones give 80% and pass,
    // 575 give 79% and fail.
    return 100 * open / (rings * 360 / degreesApart);
}

bool hasTrack(Vec2 herd, std::span<const Way> ways) {
    return std::ranges::any_of(ways, [&](const Way& way) {
        return std::ranges::any_of(way.course->samples, [&](Vec2 point) {
            return distance(point, herd) < CowState::herdRadius;
        });
    });
}

}  // namespace

void checkControls(std::span<const LevelMarker> markers, const Sight& sight, Breaches& breaches) {
    for (const LevelMarker& marker : markers) {
        if (!marker.takesClicks()) continue;
        const std::string_view crowding = whatCrowds(marker, markers, sight);
        if (crowding.empty()) continue;
        breaches.push_back({Rule::clearControls, marker.position(),
                            "the control is not clear of " + std::string(crowding)});
    }
}

void checkHerds(std::span<const Way> ways, const Sight& sight, Breaches& breaches) {
    std::vector<Vec2> outOfDanger;
    for (const Vec2 herd : sight.herds) {
        if (!hasTrack(herd, ways)) outOfDanger.push_back(herd);
        if (const int open = openPercent(herd, sight); open < leastOpenPercent) {
            breaches.push_back({Rule::herds, herd,
                                std::to_string(open) + "% of the herd's ground is open, not " +
                                    std::to_string(leastOpenPercent) + "%"});
        }
    }
    // Exactly half is still allowed: 2 of 4 herds pass, 3 of 5 do not. Without herds 0 > 0 is
    // false, so front() is not called on an empty list.
    if (2 * outOfDanger.size() > sight.herds.size()) {
        breaches.push_back(
            {Rule::herds, outOfDanger.front(), "most herds have no track inside their circle"});
    }
}

}  // namespace orvanta::levelcheck
