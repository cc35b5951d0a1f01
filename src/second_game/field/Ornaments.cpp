#include "second_game/field/Ornaments.h"

#include <algorithm>
#include <array>

#include "runtime/math/Random.h"

namespace orvanta::battle {

namespace {

/// One size of ornament. Its picture has `variants` frames for each terrain.
struct Kind {
    const char* asset;
    int variants;
    int wanted;
    double radius;
    bool blocksTheWay;
};

constexpr std::array<Kind, 3> kinds{{
    {"Landmark", 3, 3, 42, true},
    {"Tree", 3, 22, 16, true},
    {"Tuft", 4, 26, 12, false},
}};

constexpr Rect ground{36, 92, 768, 426};
constexpr double castleRadius = 54;
constexpr double roadHalfWidth = 12;
constexpr int attempts = 400;

struct Ornament {
    const Kind* kind;
    int variant;
    Vec2 place;
};

double distanceToRoad(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 road = to - from;
    const Vec2 offset = point - from;
    const double along =
        (offset.x * road.x + offset.y * road.y) / (road.x * road.x + road.y * road.y);
    return distance(point, from + road * std::clamp(along, 0.0, 1.0));
}

bool inTheWay(Vec2 place, double radius, const Layout& layout) {
    const auto crosses = [&](Vec2 from, Vec2 to) {
        return from != to && distanceToRoad(place, from, to) < radius + roadHalfWidth;
    };
    for (const Base& from : layout.bases) {
        for (const Base& to : layout.bases) {
            if (crosses(from.pos, to.pos)) return true;
        }
    }
    for (const RouteLayout& route : layout.routes) {
        Vec2 from = route.waypoints.back();
        for (const Vec2 to : route.waypoints) {
            if (crosses(std::exchange(from, to), to)) return true;
        }
    }
    return false;
}

bool fits(const Kind& kind, Vec2 place, const Layout& layout, const std::vector<Ornament>& others) {
    const auto nearBase = [&](const Base& base) {
        return distance(place, base.pos) < kind.radius + castleRadius;
    };
    const auto nearOther = [&](const Ornament& other) {
        return distance(place, other.place) < kind.radius + other.kind->radius;
    };
    return std::none_of(layout.bases.begin(), layout.bases.end(), nearBase) &&
           std::none_of(others.begin(), others.end(), nearOther) &&
           !(kind.blocksTheWay && inTheWay(place, kind.radius, layout));
}

std::vector<Ornament> chooseOrnaments(int level, const Layout& layout) {
    // Dice of its own: the scenery belongs to the level, not to the run.
    Random dice(level);
    std::vector<Ornament> ornaments;
    for (const Kind& kind : kinds) {
        int placed = 0;
        for (int attempt = 0; attempt < attempts && placed < kind.wanted; ++attempt) {
            const double x = ground.x + dice.next() * ground.width;
            const double y = ground.y + dice.next() * ground.height;
            if (!fits(kind, {x, y}, layout, ornaments)) continue;
            ornaments.push_back({&kind, (level + placed++) % kind.variants, {x, y}});
        }
    }
    std::stable_sort(ornaments.begin(), ornaments.end(),
                     [](const Ornament& a, const Ornament& b) { return a.place.y < b.place.y; });
    return ornaments;
}

}  // namespace

void strewOrnaments(Container& layer, PictureLibrary& pictures, const LevelSetup& setup,
                    const Layout& layout) {
    layer.removeChildren();
    const int terrainsBefore = static_cast<int>(setup.terrain) - 1;
    for (const Ornament& ornament : chooseOrnaments(setup.level, layout)) {
        Clip& clip = layer.addChild(pictures.create(ornament.kind->asset));
        clip.gotoAndStop(terrainsBefore * ornament.kind->variants + ornament.variant + 1);
        clip.setPosition(ornament.place);
    }
}

}  // namespace orvanta::battle
