// A busy main line runs down the valley: two branch lines must slip into its gaps.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level07() {
    Layout map;

    Line valley = map.from(-42, 224, north).spawn(8, {3, 4});
    valley.rightOnto(98, 42).toX(63).bendRight().straight(105).bendLeft().toX(385);
    valley.bendRight().straight(63).bendRight().toY(420).bendLeft().bendLeft().toX(735);

    Line meadow = map.from(-14, 574, east).spawn({25, 29}, 3);
    meadow.leftOnto(112, 42).toY(434).bendRight().straight(84).square();
    meadow.straight(42).bendRight().merge();

    Line hill = map.from(658, -42, west).spawn({23, 28}, 3);
    hill.leftOnto(553, 42).toY(63).bendLeft().straight(21).bendRight().toY(245);
    hill.bendRight().straight(21).square().straight(42).bendLeft().merge();

    // Meadows.
    map.place("obj_grass_01", {{60, 44}, {180, 68}, {476, 72}, {644, 72}, {224, 124}});
    map.place("obj_grass_01", {{688, 140}, {524, 168}, {292, 188}, {412, 192}, {88, 204}});
    map.place("obj_grass_01", {{532, 244}, {112, 268}, {68, 340}, {296, 352}, {412, 360}});
    map.place("obj_grass_01", {{608, 376}, {36, 416}, {204, 420}, {636, 428}, {464, 496}});

    // The river, from the waterfall under the main line to the lake, and on under the branch.
    map.place("obj_lake_01", 348, 451);
    map.river(343, 91, south, 1);
    map.place("obj_mount_02", 358, 90);
    map.place("obj_bridge_01", 343, 245);
    map.river(343, 273, south, 1);
    map.river(266, 469, west, 1);
    map.place("obj_bridge_01", 112, 469, {.turn = 90});
    map.river(84, 469, west, 1);
    map.place("obj_house_10", 400, 364);
    map.cluster({"obj_tree_06"}, {{298, 186}, {296, 336}, {222, 420}, {466, 492}, {44, 420}});

    // Woods on the slopes, and a station at their edge.
    map.place("obj_station_01", 56, 58);
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"},
                {{194, 58}, {506, 60}, {146, 62}, {242, 62}, {456, 62}, {170, 76}});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"},
                {{480, 78}, {216, 80}, {250, 108}, {192, 112}, {222, 128}});
    map.cluster({"obj_tree_02", "obj_tree_05", "obj_tree_01"},
                {{618, 60}, {646, 72}, {674, 58}, {656, 116}, {684, 104}, {672, 160}});

    // The village above the last bend, with a footbridge over the branch.
    map.cluster({"obj_house_8", "obj_house_4", "obj_house_2", "obj_house_7"},
                {{420, 198}, {492, 156}, {552, 186}, {504, 240}});
    map.place("obj_overpass_02", 616, 210, {.turn = 90});
    map.place("obj_house_6", 668, 268);

    // Two pastures.
    map.place("obj_house_3", 48, 330);
    map.herd(110, 225);
    map.herd(620, 416);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
