// One line cuts across two rings whose trains never stop: slip through behind them.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Threads one line through two closed rings and crosses each of them twice. Trains spawn on the
// line, while each ring is given its own train, which stays on it. The squares are all on the
// line, so the player can only time the crossing trains. The line and the rings share no
// junctions, and their coordinates alone decide where they cross.
LevelRecord level09() {
    Layout map;

    Line line = map.from(-42, 189, south).spawn({20, 25}, 3);
    // The square at (175, 301) lies 28 short of the park ring's lowest point at y = 273. It serves
    // both crossings of that ring, as the second, at (280, 168), comes before the next square.
    line.leftOnto(364, 42).leftOnto(175, 63).square({.turnSwitch = true}).rightOnto(168, 63);
    // The square at x = 413 is 35 before the lake ring's west side at x = 448. The shift then
    // takes the line from y = 231 to 252.
    line.toX(294).bendRight().straight(21).bendLeft().toX(413).square().toX(469).shiftRight(21);
    // This square is 42 before the lake ring's east side at x = 672.
    line.toX(630).square({.turnSwitch = true}).toX(735);

    Line parkRing = map.from(175, 63, west).train({.vehicles = 3, .startDir = true});
    // Each pass turns 90 degrees with two bends, so four passes come full circle. A corner covers
    // 42 + 42 + 21 = 105 along each axis, which centres the ring on (175, 168), the x and y that
    // the line follows inside it.
    for (int corner = 0; corner < 4; ++corner) parkRing.bendLeft().straight(42).bendLeft();
    parkRing.closeRing();

    Line lakeRing = map.from(672, 294, south).train({.vehicles = 6, .startDir = true});
    // The right and left bends cancel out and only move the track from x = 364 to 448.
    lakeRing.rightOnto(497, 63).rightOnto(364, 63).toY(420).bendRight().straight(42).bendLeft();
    // The ring must come back to its first pose, (672, 294) facing south: 567 + 42 + 42 + 21 =
    // 672, and toY(294) covers the rest.
    lakeRing.rightOnto(70, 63).toX(567).bendRight().straight(42).bendRight().toY(294).closeRing();

    // The park in the small ring.

    map.place("obj_grass_01", 174, 132);
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{138, 124}, {110, 160}, {218, 130}, {130, 186}});
    map.place("obj_mill_01", 178, 112);
    map.place("obj_bench_01", 166, 174);
    map.place("obj_lamp_01", 154, 216);

    // The woods along the way in.
    map.place("obj_grass_01", {{10, 250}, {30, 306}, {84, 308}, {24, 62}});
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_02"},
                {{20, 56}, {46, 50}, {74, 58}, {32, 84}, {58, 88}, {18, 116}});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_01"}, {{18, 222},
                                                                {44, 238},
                                                                {20, 262},
                                                                {68, 262},
                                                                {44, 282},
                                                                {92, 288},
                                                                {18, 308},
                                                                {68, 312},
                                                                {118, 312}});

    // The village and its station.
    map.place("obj_grass_01", {{534, 130}, {582, 164}, {526, 172}, {712, 44}});
    map.place("obj_tree_03", {{490, 120}, {640, 186}});
    map.cluster({"obj_house_4", "obj_house_2", "obj_house_7"},
                {{544, 122}, {604, 146}, {490, 184}});
    map.place("obj_station_01", 578, 208);
    map.cluster({"obj_tree_02", "obj_tree_01"}, {{646, 58}, {692, 60}, {670, 78}, {694, 104}});

    // The boating lake, which drains under the ring.
    map.place("obj_grass_01", {{526, 326}, {594, 324}, {594, 436}, {448, 438}});
    map.place("obj_lake_01", 540, 419);
    map.place("obj_bridge_01", 552, 497);
    map.place("obj_pillar_01", {{510, 517}, {594, 517}});
    // Starts 28 below the centre of the bridge, which carries the ring's southern track at y =
    // 497.
    map.river(552, 525, south, 1);
    map.cluster({"obj_tree_06", "obj_tree_01"}, {{486, 332}, {632, 322}, {412, 432}, {638, 452}});
    map.place("obj_house_6", 578, 316);
    map.place("obj_bench_01", {{528, 340}, {440, 468}});
    map.place("obj_overpass_02", 672, 384, {.turn = 90});

    // The pastures between the rings.
    map.place("obj_grass_01",
              {{358, 76}, {368, 126}, {352, 292}, {290, 304}, {300, 362}, {306, 500}});
    map.place("obj_straw_01", 296, 62);
    map.cluster({"obj_tree_04"}, {{292, 462}, {326, 476}, {296, 502}, {336, 510}});
    map.herd(362, 126);
    map.herd(322, 336);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
