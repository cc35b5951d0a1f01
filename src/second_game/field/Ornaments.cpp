/*
 * Chooses and draws a level's scenery. Places are proposed at random or beside an earlier
 * ornament, tested against bases, other ornaments and, for kinds that block the way, roads and
 * spawn points, then sorted by height and turned into clips. The dice are seeded with the level,
 * so any change to the number or order of throws alters the scenery of a level.
 */
#include "second_game/field/Ornaments.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/math/Random.h"
#include "second_game/levels/Layout.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/levels/SpawnPointSet.h"
#include "second_game/rules/Bearing.h"

namespace orvanta::battle {

namespace {

/// One size of ornament. Its picture has `variants` frames for each terrain.
struct Kind {
    const char* asset;
    int variants;
    int wanted;
    double radius;
    /// The least distance between two of them.
    double spacing;
    bool blocksTheWay;
    /// The share of them that stand beside an earlier ornament, which makes groves.
    double sociable;
};

// Order matters: the landmarks need the most room and go first, and the later kinds fill in around
// them.
constexpr std::array<Kind, 3> kinds{{
    {"Landmark", 3, 3, 42, 230, true, 0},
    {"Tree", 3, 30, 14, 28, true, 0.85},
    {"Tuft", 4, 22, 12, 40, false, 0.3},
}};

/// The paper below the horizon.
constexpr Rect ground{18, 78, 804, 464};
/// A castle's picture fits in a circle about a point this far from its place.
constexpr Vec2 castleMiddle{0, -10};
constexpr double castleRadius = 62;
// Added to an ornament's radius: a landmark stays 42 + 12 = 54 from the middle of a road.
constexpr double roadHalfWidth = 12;
constexpr int attempts = 600;

struct Ornament {
    const Kind* kind;
    int variant;
    Vec2 place;
};

// Projects the point on the road and clamps to its ends. For a road from (0, 0) to (100, 0) and
// the point (130, 40), `along` is 1.3, clamped to 1, and the distance is 50. The ends must differ,
// or it divides by zero.
double distanceToRoad(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 road = to - from;
    const Vec2 offset = point - from;
    const double along =
        (offset.x * road.x + offset.y * road.y) / (road.x * road.x + road.y * road.y);
    return distance(point, from + road * std::clamp(along, 0.0, 1.0));
}

bool inTheWay(Vec2 place, double radius, const Layout& layout) {
    const auto crosses = [&](Vec2 from, Vec2 to) {
        // The first test keeps a base paired with itself, or a route of one waypoint, from
        // reaching that division.
        return from != to && distanceToRoad(place, from, to) < radius + roadHalfWidth;
    };
    for (const Base& from : layout.bases) {
        for (const Base& to : layout.bases) {
            if (crosses(from.pos, to.pos)) return true;
        }
    }
    for (const RouteLayout& route : layout.routes) {
        // Starting from the last waypoint closes the route into a loop. The list must not be
        // empty.
        Vec2 from = route.waypoints.back();
        for (const Vec2 to : route.waypoints) {
            if (crosses(std::exchange(from, to), to)) return true;
        }
    }
    return false;
}

bool coversSpawnPoint(Vec2 place, double radius, int level) {
    for (const GivenSpawnPoints& given : givenSpawnPoints()) {
        if (given.level != level) continue;
        for (const Vec2 point : given.points) {
            if (distance(place, point) < radius + roadHalfWidth) return true;
        }
    }
    return false;
}

bool fits(const Kind& kind, Vec2 place, int level, const std::vector<Ornament>& others) {
    const Layout& layout = layoutOf(level);
    const auto nearBase = [&](const Base& base) {
        return distance(place, base.pos + castleMiddle) < kind.radius + castleRadius;
    };
    const auto nearOther = [&](const Ornament& other) {
        // Kinds are compared by address, so each ornament must point into `kinds`. Two landmarks
        // keep 230 apart, but a tree and a landmark only 14 + 42 = 56.
        const double least = other.kind == &kind ? kind.spacing : kind.radius + other.kind->radius;
        return distance(place, other.place) < least;
    };
    // A negative widening shrinks the ground, so the whole ornament fits: a landmark's middle
    // stays within x 60 to 780 and y 120 to 500.
    return ground.widened(-kind.radius).contains(place) &&
           std::none_of(layout.bases.begin(), layout.bases.end(), nearBase) &&
           std::none_of(others.begin(), others.end(), nearOther) &&
           !(kind.blocksTheWay &&
             (inTheWay(place, kind.radius, layout) || coversSpawnPoint(place, kind.radius, level)));
}

Vec2 proposePlace(const Kind& kind, const std::vector<Ornament>& others, Random& dice) {
    // A share of 0 always ends here, so landmarks are scattered freely. So is the very first
    // ornament, which has no neighbour to join.
    if (others.empty() || dice.next() >= kind.sociable) {
        return {ground.x + dice.next() * ground.width, ground.y + dice.next() * ground.height};
    }
    const Ornament& neighbour = others[dice.below(static_cast<int>(others.size()))];
    const Vec2 heading = headingOf(dice.below(360));
    // The 1 clears the limit in `fits`: two trees stand 29 apart and need 28. A tuft set 25 from
    // another tuft is refused, as they need 40.
    return neighbour.place + heading * (kind.radius + neighbour.kind->radius + 1);
}

std::vector<Ornament> chooseOrnaments(int level) {
    // Dice of its own: the scenery belongs to the level, not to the run.
    Random dice(level);
    std::vector<Ornament> ornaments;
    for (const Kind& kind : kinds) {
        int placed = 0;
        // A crowded level may run out of attempts and get fewer than wanted.
        for (int attempt = 0; attempt < attempts && placed < kind.wanted; ++attempt) {
            const Vec2 place = proposePlace(kind, ornaments, dice);
            if (!fits(kind, place, level, ornaments)) continue;
            // Variants take turns from a start that depends on the level: on level 4 the trees go
            // 1, 2, 0, 1.
            ornaments.push_back({&kind, (level + placed++) % kind.variants, place});
        }
    }
    // Later children are drawn on top, so ornaments lower on the stage overlap those behind them.
    std::stable_sort(ornaments.begin(), ornaments.end(),
                     [](const Ornament& a, const Ornament& b) { return a.place.y < b.place.y; });
    return ornaments;
}

}  // namespace

void strewOrnaments(Container& layer, PictureLibrary& pictures, int level) {
    layer.removeChildren();
    const int terrainsBefore = static_cast<int>(levelSetup(level).terrain) - 1;
    for (const Ornament& ornament : chooseOrnaments(level)) {
        Clip& clip = layer.addChild(pictures.create(ornament.kind->asset));
        // Frames count from 1, grouped by terrain. Variant 1 of a tree on the second terrain is 1
        // * 3 + 1 + 1 = frame 5.
        clip.gotoAndStop(terrainsBefore * ornament.kind->variants + ornament.variant + 1);
        clip.setPosition(ornament.place);
    }
}

}  // namespace orvanta::battle
