/*
 * Finds collisions in two stages: the upright boxes rule out distant pairs cheaply, then outlines
 * built from the bogie points are compared edge against edge. Both tests need `hit` to match the
 * bogies, so a carriage must have been placed first.
 */
#include "gamecore/traffic/HitTests.h"

#include <array>

#include "com/lib/GMath.h"

namespace orvanta {

namespace {

constexpr double cowHalfSize = 5;

std::array<Vec2, 6> outlineOf(const Carriage& carriage) {
    const Vec2 front = carriage.bogie1.pnt;
    const Vec2 rear = carriage.bogie2.pnt;
    const Vec2 ahead = (front - rear).scaledTo(carReach);
    const Vec2 side = GMath::cross(ahead).scaledTo(carReach);
    // The points go round the outline in order, since neighbours in the array, and the last with
    // the first, become its edges.
    return {front + side, rear + side, rear - ahead, rear - side, front - side, front + ahead};
}

}  // namespace

std::optional<Vec2> carriageHitTest(const Carriage& carriage, const Carriage& other) {
    if (!carriage.hit.overlaps(other.hit)) return std::nullopt;

    const auto own = outlineOf(carriage);
    const auto others = outlineOf(other);
    // The first crossing found is the answer, so swapping the two carriages can give another
    // point.
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (std::size_t j = 0; j < others.size(); ++j) {
            const auto crossing = GMath::lineIntersect(own[i], own[(i + 1) % own.size()], others[j],
                                                       others[(j + 1) % others.size()]);
            if (crossing) return crossing;
        }
    }
    return std::nullopt;
}

bool carriageCowHitTest(const Carriage& carriage, Vec2 cow, const Rect& cowBox) {
    if (!carriage.hit.overlaps(cowBox)) return false;

    const Vec2 front = carriage.bogie1.pnt;
    const Vec2 rear = carriage.bogie2.pnt;
    // Unlike the hexagon, this outline ends flat at the bogies.
    const Vec2 side = GMath::cross(front - rear).scaledTo(carReach);
    const std::array corners{front + side, rear + side, rear - side, front - side};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // For a cow at (100, 50) the edges run from x 95 to 105, at y 45 and y 55.
        for (const double y : {-cowHalfSize, cowHalfSize}) {
            if (GMath::lineIntersect(corners[i], corners[(i + 1) % corners.size()],
                                     cow + Vec2{-cowHalfSize, y}, cow + Vec2{cowHalfSize, y})) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace orvanta
