/*
 * Checks the level rules from both sides: one level that uses what is allowed must bring no
 * breach, and each small fault in a table must bring the expected one. Both tests start from the
 * same fixture. A case may lay more track before the layout is built, or alter the finished level,
 * and checkLevel() then runs on the result. Breaches are compared as text, by rule and place.
 */
#include "levelcheck/rules/CheckLevel.h"

#include <gmock/gmock.h>

#include <functional>

#include "catalogue/layout/Layout.h"

namespace orvanta::levelcheck {
namespace {

using namespace levels;

/// A spawn point, a square at (140, 0) and a switch at (280, 0), with whatever `more` lays besides.
LevelLayout fixture(const std::function<void(Layout&)>& more) {
    Layout map;
    Line main = map.from(0, 0, east).spawn(5, 3).toX(140).square().toX(280);
    main.fork().right(63);
    main.toX(406);
    if (more) more(map);
    return map.build();
}

// Places in level.markers, which follow the order in which fixture() lays the markers; `more` runs
// last so that they stay put.
constexpr std::size_t spawnMarker = 0;
constexpr std::size_t squareMarker = 1;
constexpr std::size_t switchMarker = 2;

// Two right turns and a straight make half a lap, so a second call leads back to the start. The
// line is returned so that a train can be set between the halves.
Line& halfRing(Line& line) {
    return line.right(63).right(63).straight(252);
}

// `lay` adds to the layout before it is built, `spoil` edits the built level, and either may be
// empty. `position` is where the breach must be reported, not always where the change was made:
// closing the track at (406, 0) is reported at the switch at (280, 0).
struct Case {
    const char* what;
    Rule rule;
    Vec2 position;
    std::function<void(Layout&)> lay;
    std::function<void(LevelLayout&)> spoil;
};

LevelBlock block(const char* name, double x, double y, double rotation = 0) {
    return {name, BlockType::track, x, y, rotation};
}

// The capture has to copy: `added` refers to a temporary that is gone once the table is built.
auto adding(const LevelBlock& added) {
    return [=](LevelLayout& level) { level.blocks.push_back(added); };
}

auto adding(const LevelMarker& added) {
    return [=](LevelLayout& level) { level.markers.push_back(added); };
}

const Case cases[] = {
    {"unknown track", Rule::names, {0, 70}, {}, adding(block("obj_tree_01", 0, 70))},
    {"unknown scenery", Rule::names, {5, 6}, [](Layout& map) { map.place("obj_tree_09", 5, 6); }},
    {"block off the grid", Rule::trackPlacement, {1, 70}, {}, adding(block("block_a1", 1, 70))},
    {"block askew", Rule::trackPlacement, {0, 70}, {}, adding(block("block_a1", 0, 70, 45))},
    {"marker off the grid",
     Rule::markerPlacement,
     {140.5, 0},
     {},
     [](LevelLayout& level) { level.markers[squareMarker].x += 0.5; }},
    {"gap", Rule::joins, {406, 0}, [](Layout& map) { map.from(413, 0, east).toX(490); }},
    {"corner",
     Rule::joins,
     {406, 0},
     [](Layout& map) { map.from(406, 280, north).spawn(5, 3).toY(0); }},
    {"square on a crossing",
     Rule::joins,
     {140, 0},
     [](Layout& map) { map.from(140, -63, south).toY(0).toY(63); }},
    {"four tracks", Rule::neighbours, {280, 0}, {}, adding(block("block_arc90_30", 280, -21))},
    {"marker on no point",
     Rule::markersOnPoints,
     {7, 0},
     {},
     adding(LevelMarker{.x = 7, .turnBack = true})},
    {"two markers", Rule::markersOnPoints, {0, 0}, {}, adding(LevelMarker{.turnBack = true})},
    {"turn-back on plain track",
     Rule::markerKinds,
     {126, 0},
     {},
     adding(LevelMarker{.x = 126, .turnBack = true})},
    {"two kinds",
     Rule::markerKinds,
     {140, 0},
     {},
     [](LevelLayout& level) { level.markers[squareMarker].start = true; }},
    {"unmarked switch",
     Rule::markerKinds,
     {280, 0},
     {},
     [](LevelLayout& level) { level.markers.pop_back(); }},
    {"three branches and no trunk",
     Rule::switchGeometry,
     {0, 0},
     [](Layout& map) {
         // With the fixture's main line, three tracks now leave (0, 0) and none comes in from the
         // other side.
         map.from(0, 0, east).left(63);
         map.from(0, 0, east).right(63);
     }},
    {"switch off its marker",
     Rule::switchPosition,
     {280.5, 0},
     {},
     [](LevelLayout& level) { level.markers[switchMarker].x += 0.5; }},
    {"train too long for the branch",
     Rule::entryLength,
     {0, 0},
     {},
     [](LevelLayout& level) { level.markers[spawnMarker].spawnMaxLen = 13; }},
    {"branch without a way out",
     Rule::waysOut,
     {280, 0},
     {},
     adding(LevelMarker{.x = 406, .closed = true})},
    {"square that cannot change",
     Rule::speedSquares,
     {140, 0},
     {},
     [](LevelLayout& level) { level.markers[squareMarker].zeroSpd = false; }},
    {"sign on decoration",
     Rule::decoration,
     {0, 140},
     [](Layout& map) { map.from(0, 140, east).turnBack().toX(70); }},
    {"decoration that seems to join",
     Rule::decoration,
     {70, 0},
     [](Layout& map) { map.from(70, 0, east).left(21); }},
    {"start trains nose to tail",
     Rule::startTrains,
     {7, 140},
     [](Layout& map) { map.from(0, 140, east).toX(7).train({3}).toX(70).train({3}).toX(420); }},
    {"start trains nose to nose",
     Rule::startTrains,
     {0, 140},
     [](Layout& map) { map.from(0, 140, east).toX(210); },
     [](LevelLayout& level) {
         level.markers.push_back({.x = 0, .y = 140, .start = true, .startLen = 3});
         level.markers.push_back({.x = 210, .y = 140, .start = true, .startLen = 3});
     }},
    {"start trains against each other on a ring",
     Rule::startTrains,
     {252, 140},
     [](Layout& map) {
         // The first train stands at (252, 140), the second half a lap on. The second is the last
         // marker laid, which back() relies on below to turn it round.
         Line ring = map.from(252, 140, east).train({3});
         halfRing(halfRing(ring).train({3})).closeRing();
     },
     [](LevelLayout& level) { level.markers.back().startDir = true; }},
};

// Holds near misses of the cases above: one track crosses plain track at x = 126, where the same
// crossing on the square at 140 is a breach, and another ends on the main line at x = 70.
TEST(CheckLevel, AcceptsWhatTheRulesAllow) {
    LevelLayout level = fixture([](Layout& map) {
        Line ring = map.from(252, 140, east).train({3});
        halfRing(halfRing(ring).train({6})).closeRing();
        map.from(0, 350, east).turnBack().toX(70).train({3}).toX(210).turnBack();
        map.from(126, -63, south).toY(0).toY(63);
        map.from(70, -63, south).toY(0);
    });
    // The longest train that still passes here; 13 is refused in a case above.
    level.markers[spawnMarker].spawnMaxLen = 12;
    for (const Breach& breach : checkLevel(level)) ADD_FAILURE() << toText(breach);
}

TEST(CheckLevel, NamesTheRuleAndThePlaceOfEachBreach) {
    for (const Case& each : cases) {
        LevelLayout level = fixture(each.lay);
        if (each.spoil) each.spoil(level);
        std::vector<std::string> lines;
        for (const Breach& breach : checkLevel(level)) lines.push_back(toText(breach));
        // Contains() lets one fault break other rules as well, and StartsWith() ignores any text
        // after the rule and the place.
        EXPECT_THAT(lines,
                    testing::Contains(testing::StartsWith(toText({each.rule, each.position}))))
            << each.what;
    }
}

}  // namespace
}  // namespace orvanta::levelcheck
