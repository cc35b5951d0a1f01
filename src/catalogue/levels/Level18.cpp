// A spiral unwinds from the garden's terminus and gathers two more lines on its way out.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Starts a line in the middle of the map, winds it outward clockwise and lets two lines from
// outside run into it, so all trains share the exit at the bottom. The tracks meet only at the two
// junctions and never cross. Both junctions depend on the feeders ending exactly where a bend of
// the spiral ends, so the spiral's numbers and theirs have to be changed together.
LevelRecord level18() {
    Layout map;

    Line spiral = map.from(252, 259, east).spawn({14, 16}, 3);
    // Two quarter turns of radius 63 bring the track back 126 lower, at y 385, which is where the
    // overpass further down is placed.
    spiral.toX(413).right(63).right(63).toX(252).bendRight().straight(21).bendRight().toY(231);
    spiral.bendRight().square().straight(42).bendRight().toX(462);
    spiral.bendRight().straight(63).bendRight().toY(364).bendRight().straight(63).bendRight();
    spiral.leftOnto(357, 63).toY(567);

    Line western = map.from(-63, 588, east).spawn({16, 22}, {3, 4});
    western.toX(42).left(42).toY(441).bendLeft().bendRight().toY(189).right(63).toX(189).square();
    // Turning right at y 189 with radius 63 gives y 126. The spiral's bend out of its diagonal
    // ends at (273, 126), so the feeder joins there.
    western.toX(273).merge();

    Line eastern = map.from(294, -42, east).spawn({16, 20}, {3, 4});
    eastern.rightOnto(441, 42).left(42).toX(546).bendRight().straight(42).bendRight().toY(301);
    // From (630, 343) the diagonal runs 63 to (567, 406), heading south-west just as the spiral
    // does there. Of the two lines, this one alone has a square shortly before the junction.
    eastern.square().bendRight().straight(63).merge();

    // The terminus in the middle.
    map.place("obj_grass_01", {{282, 196}, {400, 190}, {262, 322}, {390, 324}});
    map.place("obj_station_01", 322, 206);
    // The covers stand at x 280 and 364 on y 259, directly over the spiral's first stretch.
    map.row("obj_cover_01", {280, 259}, {84, 0}, 2);
    map.row("obj_lamp_01", {262, 216}, {120, 0}, 2);

    // The cherry garden between the coils.
    map.place("obj_grass_01", {{468, 206}, {434, 438}});
    map.cluster({"obj_tree_08"}, {{424, 180},
                                  {478, 196},
                                  {524, 240},
                                  {540, 300},
                                  {526, 372},
                                  {480, 416},
                                  {420, 436},
                                  {212, 280},
                                  {256, 328},
                                  {412, 322}});
    map.row("obj_lamp_01", {308, 326}, {56, 0}, 2);
    map.place("obj_bench_01", 336, 314);
    map.place("obj_overpass_02", 336, 385);
    map.cluster({"obj_tree_08", "obj_tree_03"}, {{116, 186}, {98, 250}, {122, 296}, {98, 344}});

    // The pond.
    map.place("obj_lake_01", 206, 470);
    map.cluster({"obj_tree_06", "obj_tree_08"}, {{132, 398}, {318, 466}});
    map.place("obj_bench_01", 366, 448);

    // A street in blossom.
    map.place("obj_grass_01", {{100, 66}, {220, 66}, {340, 66}});
    map.cluster({"obj_tree_08"}, {{36, 78}, {156, 68}, {284, 72}, {402, 74}});
    map.cluster({"obj_house_8", "obj_house_2", "obj_house_7"}, {{96, 72}, {220, 74}, {342, 76}});
    map.cluster({"obj_tree_05", "obj_tree_01"}, {{16, 170}, {12, 214}, {16, 262}, {30, 470}});

    // The meadow outside.
    map.place("obj_grass_01", {{650, 446}, {584, 500}, {670, 504}});
    map.cluster({"obj_tree_08"}, {{672, 72}, {676, 380}});
    map.herd(610, 452);

    return {.totalTrains = 30, .data = map.build()};
}

}  // namespace orvanta::levels
