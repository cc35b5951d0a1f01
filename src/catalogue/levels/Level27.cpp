// Two busy lines cross, part through the hills and merge: every train has to be let through twice.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Draws two lines that meet at a crossing of diagonals in the west and again at a merge in the
// east. Each line has one square before the crossing and one before the merge. The valley line
// ends by joining the ridge line, which alone runs on to x = 735.
LevelRecord level27() {
    Layout map;

    // The valley turns south-east at (105, 119) and the ridge north-east at (84, 392), with equal
    // bends, so their diagonals cross at x = 231. Both squares at x = 189 come before that point,
    // and the valley's next bend at x = 252 comes after it.
    Line valley = map.from(-42, 238, north).spawn({11, 14}, 3);
    valley.rightOnto(119, 42).toX(105).bendRight().toX(189).square().toX(252).bendRight();
    // This merge joins the ridge's eastward stretch at y = 322, although the ridge is laid only
    // afterwards.
    valley.leftOnto(476, 63).leftOnto(595, 63).toY(392).square().rightOnto(322, 42).merge();

    Line ridge = map.from(-21, 574, east).spawn({8, 15}, 3);
    ridge.leftOnto(84, 42).toY(392).bendRight().toX(189).square().toX(336).bendRight();
    // Two right turns bring the line back west at y = 224, and two left turns send it east again
    // at y = 322. The square at x = 546 comes before the joint, since the valley climbs at x = 595
    // and finishes its turn at x = 637.
    ridge.rightOnto(630, 63).rightOnto(224, 63).leftOnto(462, 42).leftOnto(322, 42);
    ridge.toX(546).square().toX(735);

    // Both lines burrow through wooded ridges.
    map.place("obj_tunnel_02", {{476, 98}, {420, 476}});

    // The forest pond under its crag.
    map.place("obj_grass_01", 508, 385);
    map.place("obj_lake_01", 386, 380);
    map.place("obj_mount_02", 366, 276);
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{360, 164}, {384, 152}, {404, 176}, {428, 162}});
    map.cluster({"obj_tree_02", "obj_tree_06", "obj_tree_02"},
                {{512, 362}, {506, 408}, {538, 376}});

    // The foresters' yard and their station.
    map.place("obj_grass_01", 545, 168);
    map.cluster({"obj_house_6", "obj_wood_01", "obj_tree_02"},
                {{540, 174}, {488, 192}, {588, 160}});
    map.place("obj_station_01", 626, 278);
    map.place("obj_wood_01", {{512, 262}, {544, 280}});
    map.cluster({"obj_tree_02"}, {{660, 68}, {686, 80}, {668, 106}, {690, 128}});

    // The northern forest.
    map.place("obj_grass_01", {{200, 76}, {266, 68}});
    map.row("obj_tree_02", {160, 60}, {27, 1}, 6);
    map.cluster({"obj_tree_05", "obj_tree_02", "obj_tree_02"},
                {{174, 88}, {202, 94}, {228, 88}, {256, 96}, {282, 88}});
    map.cluster({"obj_tree_01", "obj_tree_02"}, {{212, 124}, {242, 128}});

    // The western forest.
    map.place("obj_grass_01", {{58, 190}, {76, 240}, {24, 300}});
    map.row("obj_tree_02", {16, 160}, {27, 3}, 4);
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_02"},
                {{28, 192}, {56, 198}, {84, 200}, {112, 204}, {14, 224}, {128, 232}});
    map.cluster({"obj_tree_05", "obj_tree_02", "obj_tree_02"},
                {{44, 232}, {72, 236}, {98, 242}, {26, 264}, {56, 272}, {84, 276}});
    map.cluster({"obj_tree_02", "obj_tree_01"}, {{16, 302}, {46, 308}, {28, 338}});

    // The lodge in its clearing.
    map.place("obj_grass_01", {{184, 385}, {164, 450}, {200, 495}});
    map.cluster({"obj_tree_02", "obj_tree_05", "obj_tree_02"},
                {{232, 312}, {206, 326}, {240, 346}, {182, 348}, {212, 360}, {152, 366}});
    map.place("obj_house_6", 182, 418, {.mirror = true});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_01"},
                {{124, 396}, {118, 448}, {140, 474}, {168, 492}, {198, 484}, {228, 498}});

    // The wood below the junction.
    map.place("obj_grass_01", {{682, 410}, {670, 480}});
    map.cluster(
        {"obj_tree_02", "obj_tree_02", "obj_tree_05"},
        {{660, 390}, {688, 400}, {644, 424}, {672, 438}, {652, 468}, {684, 478}, {626, 488}});

    // With airplane left out, that member keeps its default.
    return {.totalTrains = 25, .data = map.build()};
}

}  // namespace orvanta::levels
