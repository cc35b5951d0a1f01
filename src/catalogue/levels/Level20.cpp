// All four feeders wait at stop: send them into the one trunk, one train at a time.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays four lines on one map, dresses it with scenery and returns the built layout in a
// LevelRecord. A line starts at a point with a heading, and every call carries on from where the
// last one ended, so the order of calls is the shape of the track. The uptown line is the trunk
// and runs on to x = -35, while the other three end in a merge. Each line has one square, set to
// SpeedSetting::zero, before the tracks draw together.
LevelRecord level20() {
    Layout map;

    // Since y grows downwards and the line turns south here, "onto 350" means x = 350. From (350,
    // 35) the left turn of radius 42 ends at (392, 77). The two right turns after x = 455 end at
    // (497, 119) and (455, 161), by then heading west.
    Line uptown = map.from(217, -42, east).spawn({15, 30}, {2, 3});
    uptown.rightOnto(350, 42).toY(35).left(42).toX(455).right(42).right(42).toX(420);
    uptown.square(SpeedSetting::zero).bendLeft().bendRight().bendLeft().straight(42).bendRight();
    uptown.toX(84).shiftLeft(21).toX(-35);

    Line park = map.from(735, -14, south).spawn({25, 30}, {2, 3});
    park.rightOnto(119, 21).toX(644).bendLeft().straight(84).bendRight().toX(420);
    park.square(SpeedSetting::zero).bendRight().bendLeft().merge();

    Line temple = map.from(735, 574, north).spawn({16, 26}, {2, 4});
    temple.leftOnto(413, 21).toX(609).bendRight().straight(42).bendLeft().toX(420);
    temple.square(SpeedSetting::zero).bendLeft().bendRight().bendRight().straight(42).bendLeft();
    temple.merge();

    Line docks = map.from(735, 588, west).spawn({20, 30}, {2, 3});
    docks.rightOnto(623, 42).toY(518).left(42).toX(525).bendRight().straight(21).bendLeft();
    docks.square(SpeedSetting::zero).bendRight().bendLeft().merge();

    // Downtown, with a big lizard out for a stroll.
    map.road(-42, 210, east).straight(3).left().straight(2);
    map.place("obj_godzilla_01", 104, 120);
    map.cluster({"obj_house_9", "obj_house_9", "obj_house_7", "obj_house_5"},
                {{216, 74}, {290, 72}, {210, 160}, {308, 140}});
    map.place("obj_car_01", 40, 214);
    map.place("obj_car_02", 206, 214);
    map.place("obj_car_03", 256, 100, {.turn = 270});
    map.place("obj_station_01", 132, 248);

    // Uptown.
    map.cluster({"obj_house_5", "obj_tree_01"}, {{408, 116}, {466, 120}});
    map.cluster({"obj_house_9", "obj_house_5", "obj_house_7"}, {{536, 84}, {600, 76}, {668, 74}});
    map.cluster({"obj_tree_03", "obj_tree_01"}, {{526, 152}, {556, 136}});

    // The temple and its park.
    map.place("obj_grass_01", {{650, 200}, {560, 284}, {328, 287}});
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{520, 284}, {552, 266}, {680, 166}, {644, 176}});
    map.place("obj_pagoda_01", 630, 290);
    map.cluster({"obj_tree_06", "obj_bench_01", "obj_lamp_01"},
                {{306, 282}, {348, 298}, {370, 284}});

    // The bay, where another lizard takes a bath.
    map.place("obj_lake_01", 84, 474, {.mirror = true});
    map.place("obj_godzilla_02", 170, 444);
    map.place("obj_tower_01", 40, 378);
    map.place("obj_house_10", 290, 474);
    map.cluster({"obj_box_01", "obj_barrel_01"}, {{336, 496}, {312, 514}});
    map.cluster({"obj_house_9", "obj_house_5"}, {{368, 462}, {430, 490}, {666, 470}});
    map.cluster({"obj_tree_01"}, {{496, 508}, {566, 440}});

    // Designated initializers must keep the order in which LevelRecord declares its members, so
    // airplane stays between totalTrains and data.
    return {.totalTrains = 35, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
