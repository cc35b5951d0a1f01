// Two busy lines cross, part through the hills and merge: every train has to be let through twice.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level27() {
    Layout map;

    Line valley = map.from(-42, 238, north).spawn({11, 14}, 3);
    valley.rightOnto(119, 42).toX(105).bendRight().toX(189).square().toX(252).bendRight();
    valley.leftOnto(476, 63).leftOnto(595, 63).toY(392).square().rightOnto(322, 42).merge();

    Line ridge = map.from(-21, 574, east).spawn({8, 15}, 3);
    ridge.leftOnto(84, 42).toY(392).bendRight().toX(189).square().toX(336).bendRight();
    ridge.rightOnto(630, 63).rightOnto(224, 63).leftOnto(434, 42).leftOnto(322, 42);
    ridge.toX(546).square().toX(735);

    // Both lines burrow through wooded ridges.
    map.place("obj_tunnel_02", {{476, 98}, {420, 476}});

    // The crag, and its stream down to the mill pond.
    map.place("obj_grass_01", {{350, 250}, {355, 320}, {520, 385}});
    map.place("obj_lake_01", 400, 378);
    map.place("obj_mount_02", 352, 272);
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{372, 160}, {404, 172}, {342, 186}, {434, 166}});
    map.cluster({"obj_tree_02", "obj_tree_06"}, {{516, 360}, {520, 408}, {556, 374}});

    // The foresters' yard inside the hairpin.
    map.place("obj_grass_01", 545, 168);
    map.cluster({"obj_house_6", "obj_wood_01", "obj_tree_02"},
                {{540, 174}, {488, 192}, {592, 158}});
    map.place("obj_station_01", 626, 276);
    map.place("obj_wood_01", {{494, 268}, {540, 262}});

    // The northern forest.
    map.place("obj_grass_01", {{70, 58}, {200, 76}, {270, 72}});
    map.row("obj_tree_02", {24, 62}, {38, 2}, 3);
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"},
                {{146, 62}, {178, 84}, {208, 60}, {238, 88}, {270, 62}, {304, 70}});
    map.cluster({"obj_tree_01", "obj_tree_02"}, {{204, 116}, {232, 146}, {264, 118}});
    map.cluster({"obj_tree_02"}, {{646, 62}, {680, 84}, {674, 146}, {684, 200}});

    // The western forest.
    map.place("obj_grass_01", {{60, 190}, {70, 255}});
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_02"},
                {{24, 164}, {60, 158}, {96, 178}, {40, 206}, {76, 218}, {120, 222}});
    map.cluster({"obj_tree_05", "obj_tree_02"},
                {{20, 256}, {56, 268}, {96, 270}, {30, 310}, {62, 322}, {26, 366}});
    map.cluster({"obj_tree_02"}, {{52, 404}, {20, 432}, {50, 468}, {24, 500}});

    // The lodge in its clearing.
    map.place("obj_grass_01", {{182, 385}, {170, 450}, {210, 495}});
    map.place("obj_house_6", 186, 412, {.mirror = true});
    map.cluster({"obj_tree_02", "obj_tree_05", "obj_tree_02"},
                {{232, 304}, {200, 334}, {238, 352}, {160, 362}, {124, 400}, {240, 414}});
    map.cluster({"obj_tree_02", "obj_tree_01"},
                {{126, 456}, {160, 484}, {200, 474}, {238, 490}, {276, 502}});

    // The wood below the junction.
    map.place("obj_grass_01", {{678, 400}, {664, 485}});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"},
                {{650, 370}, {684, 392}, {646, 428}, {678, 456}, {640, 486}, {604, 502}});

    return {.totalTrains = 25, .data = map.build()};
}

}  // namespace orvanta::levels
