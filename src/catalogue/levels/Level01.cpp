// Two lines, one crossing: hold one train at its square while the other goes by.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level01() {
    Layout map;

    // Both are as far from the crossing, so that the first two trains always meet.
    Line valley = map.from(-42, 63, south).spawn({16, 20}, {5, 7});
    valley.leftOnto(294, 42).toX(63).bendRight().straight(21).bendLeft().toX(294).square();
    valley.toX(420).bendLeft().straight(63).bendRight().toX(735);

    Line hill = map.from(637, -42, west).spawn({17, 20}, {4, 5});
    hill.leftOnto(434, 42).toY(147).bendRight().straight(42).bendLeft().toY(301).square();
    hill.toY(399).bendLeft().straight(21).bendRight().toY(567);

    // Meadows.
    map.place("obj_grass_01", {{644, 64}, {356, 68}, {532, 72}, {280, 80}, {636, 132}});
    map.place("obj_grass_01", {{520, 144}, {164, 160}, {60, 164}, {328, 172}, {580, 196}});
    map.place("obj_grass_01", {{668, 196}, {488, 216}, {68, 240}, {628, 320}, {48, 360}});
    map.place("obj_grass_01", {{536, 364}, {648, 404}, {448, 412}, {276, 428}, {540, 436}});
    map.place("obj_grass_01", {{312, 496}, {500, 500}});

    // The road from the village, over the line and along the lake.
    map.road(728, 112, west).straight(3).overpass().straight(1).left().right().straight(3);
    map.place("obj_car_01", 590, 108, {.turn = 180});
    map.place("obj_car_03", 150, 200);

    // The village round its station.
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{536, 56}, {608, 60}, {694, 68}});
    map.cluster({"obj_house_2", "obj_house_4", "obj_house_5"}, {{504, 74}, {572, 66}, {648, 76}});
    map.cluster({"obj_house_7", "obj_house_8"}, {{508, 154}, {580, 152}});
    map.cluster({"obj_tree_01", "obj_tree_05", "obj_tree_01", "obj_tree_03"},
                {{646, 148}, {672, 150}, {452, 218}, {476, 204}});
    map.place("obj_station_01", 630, 210);
    map.row("obj_lamp_01", {570, 218}, {120, 0}, 2);
    map.place("obj_bench_01", 538, 218);

    // The lake, a cottage and the woods behind them.
    map.place("obj_lake_01", 226, 276);
    map.place("obj_house_2", 196, 156, {.mirror = true});
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_05"},
                {{262, 60}, {284, 76}, {306, 56}, {326, 74}, {350, 58}, {374, 72}, {394, 56}});
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{22, 160}, {42, 142}, {64, 160}, {88, 144}, {108, 162}, {132, 148}});
    map.cluster({"obj_tree_05", "obj_tree_06"}, {{340, 152}, {314, 176}, {20, 240}, {50, 246}});
    map.place("obj_house_10", 108, 244);
    map.cluster({"obj_tree_01", "obj_tree_02"}, {{24, 340}, {50, 354}, {80, 352}});

    // The farm, its pasture and the orchard.
    map.place("obj_field_01", 640, 484);
    map.place("obj_mill_01", 584, 314);
    map.place("obj_house_3", 660, 318);
    map.place("obj_straw_01", 666, 378);
    map.place("obj_tractor_01", 640, 424);
    map.row("obj_tree_04", {466, 502}, {42, 0}, 3);
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_05"},
                {{294, 454}, {270, 480}, {318, 476}, {344, 496}, {298, 502}});
    map.herd(500, 396);

    return {.totalTrains = 6, .data = map.build()};
}

}  // namespace orvanta::levels
