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
    map.place("obj_grass_01", {{148, 64}, {248, 64}, {476, 72}, {644, 72}, {216, 128}});
    map.place("obj_grass_01", {{688, 140}, {524, 168}, {292, 188}, {412, 192}, {88, 204}});
    map.place("obj_grass_01", {{532, 240}, {112, 268}, {312, 336}, {68, 340}, {424, 364}});
    map.place("obj_grass_01", {{628, 368}, {204, 420}, {612, 428}, {36, 432}, {464, 496}});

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

    // Woods on the slopes.
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"}, {{146, 62},
                                                                {170, 76},
                                                                {194, 58},
                                                                {216, 80},
                                                                {242, 62},
                                                                {192, 112},
                                                                {222, 128},
                                                                {250, 108},
                                                                {456, 62},
                                                                {480, 78},
                                                                {506, 60}});
    map.cluster({"obj_tree_02", "obj_tree_05", "obj_tree_01"},
                {{618, 60}, {646, 72}, {674, 58}, {656, 116}, {684, 104}, {672, 160}});

    // The village above the last bend, and its station.
    map.cluster({"obj_house_8", "obj_house_4", "obj_house_2", "obj_house_7"},
                {{420, 198}, {492, 156}, {558, 192}, {504, 240}});
    map.place("obj_station_01", 630, 441);

    // Two pastures.
    map.place("obj_house_3", 48, 330);
    map.herd(110, 225);
    map.herd(622, 394);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
