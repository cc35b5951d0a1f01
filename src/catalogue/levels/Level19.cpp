// Three lines wind down the mountain in hairpin bends, and meet in the turns.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays one line that winds from the top of the map to the bottom and two lines from the sides that
// end on it, so all trains leave by a single exit. The turns are pairs of quarter turns to the
// same side, which reverse a track and set it 84 lower with radius 42. The side lines join where a
// turn of the main line ends, and merge() finds no help in a name or number, so a changed radius
// or start height must be carried through all the lines that meet.
LevelRecord level19() {
    Layout map;

    Line summit = map.from(616, -42, west).spawn({17, 19}, {2, 3});
    summit.leftOnto(490, 42).toY(126).right(42).toX(280).left(42);
    // The square stands halfway through the turn, at (238, 210). The second quarter ends at (280,
    // 252), where the western line comes in.
    summit.square({.turnSwitch = true}).left(42).toX(350).shiftRight(21).toX(490);
    // This pair of right turns ends at (490, 357), the junction with the eastern line, and the
    // summit line has no square ahead of it.
    summit.right(42).right(42).toX(392).shiftLeft(21).toX(168).left(42).left(42).toX(252);
    summit.shiftRight(21).rightOnto(441, 63).toY(567);

    Line western = map.from(-42, -42, south).spawn({20, 24}, {2, 3});
    western.leftOnto(84, 42).toX(119).right(42).right(42).toX(84).left(42).left(42);
    // Two hairpins take the line from y 84 to 168 and on to 252, level with the junction. The
    // square leaves 98 of straight track before it.
    western.toX(182).square({.turnSwitch = true}).toX(280).merge();

    Line eastern = map.from(735, 56, south).spawn({24, 28}, {2, 3});
    // The same descent from the other side, from y 189 to 273 and then 357. The side of the turns
    // must alternate, or the track would curl back up onto itself.
    eastern.rightOnto(189, 21).toX(616).left(42).left(42).toX(637).right(42).right(42);
    eastern.toX(567).square({.turnSwitch = true}).toX(490).merge();

    // The peaks, and the slope that the western line is cut into.
    map.row("obj_embankment_01", {24, 68}, {63, 0}, 2, {.turn = 180});
    map.place("obj_mount_01", 336, 88);
    map.place("obj_mount_02", 606, 104);
    map.cluster({"obj_tree_02"}, {{198, 74}, {214, 112}, {196, 146}, {454, 110}, {462, 62}});

    // Chalets and firs on the terraces.
    map.place("obj_grass_01", {{440, 220}, {500, 220}});
    map.cluster({"obj_tree_02"}, {{284, 210}, {382, 204}, {410, 216}, {512, 198}, {538, 218}});
    map.place("obj_house_6", 334, 210);
    map.place("obj_house_6", 464, 222, {.mirror = true});
    map.cluster({"obj_tree_02"}, {{24, 126},
                                  {56, 122},
                                  {92, 128},
                                  {100, 210},
                                  {132, 206},
                                  {640, 230},
                                  {672, 226},
                                  {600, 312},
                                  {630, 316}});

    // The village half way down.
    map.place("obj_grass_01", {{280, 316}, {170, 316}});
    map.cluster({"obj_house_4", "obj_house_7", "obj_house_6"},
                {{268, 316}, {334, 326}, {200, 322}});
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{400, 318}, {430, 312}, {476, 316}});

    // The forest.
    map.place("obj_grass_01", {{60, 326}, {46, 420}, {70, 500}, {180, 520}});
    map.cluster({"obj_tree_02"}, {{28, 300},
                                  {62, 316},
                                  {100, 300},
                                  {130, 330},
                                  {36, 356},
                                  {84, 366},
                                  {58, 404},
                                  {24, 436},
                                  {88, 450},
                                  {52, 484},
                                  {112, 500}});
    map.place("obj_wood_01", 168, 506);

    // The valley station by the lake.
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{176, 420}, {208, 418}, {244, 422}});
    map.place("obj_station_01", 344, 440);
    map.place("obj_lake_01", 590, 452);
    map.cluster({"obj_tree_05", "obj_tree_02"}, {{446, 408}, {478, 430}, {684, 396}});

    return {.totalTrains = 30, .data = map.build()};
}

}  // namespace orvanta::levels
