/*
 * Collects a level's map in two parts: track, which the `Line` pens write into a `TrackPlan`, and
 * scenery, which goes into a list in the order of the calls. Rows, clusters, roads, rivers and
 * herds all end in the first `place`. `build` puts the track blocks in order and appends the
 * scenery to them.
 */
#include "catalogue/layout/Layout.h"

#include <algorithm>

namespace orvanta::levels {
namespace {

constexpr double riverPieceLength = 126;

}  // namespace

Line Layout::from(int x, int y, Heading heading) {
    // The pen writes into `track_`, so this layout must outlive it.
    return {track_, {{static_cast<double>(x), static_cast<double>(y)}, heading}};
}

void Layout::place(std::string_view name, double x, double y, Stance stance) {
    scenery_.push_back({.name = std::string(name),
                        .type = BlockType::object,
                        .x = x,
                        .y = y,
                        .rotation = static_cast<double>(stance.turn),
                        .sx = stance.mirror ? -1 : 1,
                        .sy = stance.flip ? -1 : 1});
}

void Layout::place(std::string_view name, std::initializer_list<Vec2> positions, Stance stance) {
    for (const Vec2 position : positions) place(name, position.x, position.y, stance);
}

void Layout::row(std::string_view name, Vec2 first, Vec2 stride, int count, Stance stance) {
    for (int i = 0; i < count; ++i) place(name, {first + stride * i}, stance);
}

void Layout::cluster(std::initializer_list<std::string_view> names,
                     std::initializer_list<Vec2> positions) {
    std::size_t placed = 0;
    for (const Vec2 position : positions) {
        // The names start over when they run out: with two names, the third position gets the
        // first one again.
        place(names.begin()[placed++ % names.size()], position.x, position.y);
    }
    // Sorts just the items added here, so earlier scenery stays beneath them. Those further down
    // the map come later and overlap the ones above; at equal heights the order given is kept.
    std::stable_sort(scenery_.end() - static_cast<std::ptrdiff_t>(placed), scenery_.end(),
                     [](const LevelBlock& a, const LevelBlock& b) { return a.y < b.y; });
}

Road Layout::road(double x, double y, Heading heading) {
    return {*this, {{x, y}, heading}};
}

void Layout::river(double x, double y, Heading heading, int pieces) {
    const Vec2 stride = step(heading).scaledTo(riverPieceLength);
    // Pieces are placed by their middles: a river running east from x = 0 has them at 63, 189 and
    // so on.
    row("obj_river_01", Vec2{x, y} + stride * 0.5, stride, pieces, {.turn = degrees(heading)});
}

void Layout::herd(double x, double y) {
    place("obj_marker_cow", x, y);
}

LevelLayout Layout::build() const {
    LevelLayout layout = track_.build();
    layout.blocks.insert(layout.blocks.end(), scenery_.begin(), scenery_.end());
    return layout;
}

}  // namespace orvanta::levels
