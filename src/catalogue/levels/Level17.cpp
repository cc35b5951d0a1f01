// Three tributaries feed one trunk, whose own trains stop for nobody.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays a trunk from the top to the lower right and three lines that end on it, so that all trains
// leave by the same exit. The junctions sit one below another on the trunk's long upright stretch
// at x 350. merge() names no target and one feeder is even laid before the trunk exists, so the
// lines are matched by position alone: moving the trunk means moving all three ends too.
LevelRecord level17() {
    Layout map;

    Line upperWest = map.from(-42, -14, south).spawn({15, 20}, {2, 3});
    upperWest.leftOnto(112, 42).toX(224).bendRight().straight(21);
    // From the square at (287, 154) the track goes 42 down the diagonal, and the bend adds 21
    // across and 42 down, which ends it at (350, 238) heading south like the trunk.
    upperWest.square({.turnSwitch = true}).straight(42).bendRight().merge();

    Line suburban = map.from(735, 42, south).spawn({20, 30}, {2, 4});
    suburban.rightOnto(203, 21).toX(518).bendLeft().straight(63).square().straight(42);
    // The same approach seen from the other side: from the square at (413, 287) to the trunk at
    // (350, 371).
    suburban.bendLeft().merge();

    Line trunk = map.from(644, -42, west).spawn({10, 20}, {2, 4});
    // Bends over from x 455 to 350, because 21 + 63 + 21 = 105. The stretch has to reach at least
    // y 462, where the last feeder joins just as the turn begins.
    trunk.leftOnto(455, 42).bendRight().straight(63).bendLeft().toY(462).left(42).toX(735);

    Line lowerWest = map.from(-42, 154, south).spawn({15, 25}, {2, 4});
    lowerWest.leftOnto(294, 42).toX(182).bendRight().straight(63);
    lowerWest.square({.turnSwitch = true}).straight(42).bendRight().merge();

    // The river, under two bridges and into the lake.
    map.place("obj_grass_01", {{50, 200}, {200, 210}, {50, 50}, {210, 50}, {260, 490}, {44, 370}});
    map.place("obj_lake_01", 146, 494);
    map.river(126, -42, south, 1);
    map.river(126, 140, south, 1);
    map.river(126, 322, south, 1);
    // The bridges carry the two western lines, at y 112 and 294. The river pieces are spaced 182
    // apart as well, so bridges and water shift together.
    map.place("obj_bridge_01", {{126, 112}, {126, 294}});
    map.place("obj_pillar_01", {{84, 132}, {168, 132}, {84, 314}, {168, 314}});
    map.cluster({"obj_tree_06"}, {{82, 170}, {170, 366}, {84, 352}});
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{22, 156}, {30, 204}, {66, 226}, {24, 250}, {20, 338}, {42, 378}, {84, 70}});
    map.place("obj_house_10", 270, 470);
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{28, 440}, {320, 500}, {64, 414}});
    map.herd(226, 226);

    // The village in the fork.
    map.place("obj_grass_01", 320, 54);
    map.cluster({"obj_house_2", "obj_house_4", "obj_house_6"}, {{196, 68}, {270, 62}, {338, 52}});
    map.cluster({"obj_tree_04", "obj_tree_01"}, {{318, 98}, {34, 66}});

    // The suburbs, along the road to the station.
    map.place("obj_grass_01", {{530, 130}, {650, 120}, {520, 290}, {660, 290}, {450, 420}});
    map.road(609, 112, east).straight(2);
    map.road(609, 371, east).straight(2);
    map.road(602, -7, south).straight(2).overpass().straight(2).right();
    map.cluster({"obj_house_7", "obj_house_5", "obj_house_9", "obj_house_8", "obj_house_2"},
                {{560, 70}, {660, 74}, {504, 76}, {550, 146}, {478, 150}});
    map.cluster({"obj_house_8", "obj_house_6", "obj_house_5", "obj_house_2", "obj_house_7"},
                {{664, 262}, {552, 268}, {548, 336}, {476, 326}, {646, 332}});
    map.cluster({"obj_tree_01", "obj_tree_03", "obj_tree_04"},
                {{646, 156}, {684, 152}, {690, 336}, {500, 272}, {430, 336}, {420, 158}});
    // The road runs down x 602. Cars turned by 90 keep to x 598 and the one turned by 270 to x
    // 606, one lane for each direction.
    map.place("obj_car_01", 598, 60, {.turn = 90});
    map.place("obj_car_03", 606, 290, {.turn = 270});
    map.place("obj_car_02", 598, 396, {.turn = 90});
    map.place("obj_truck_01", 668, 375);

    // The station, where all four arrive.
    map.place("obj_station_01", 526, 460);
    // Puts lamps at x 604 and 660, with the bench midway at 632.
    map.row("obj_lamp_01", {604, 472}, {56, 0}, 2);
    map.place("obj_bench_01", 632, 480);
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{560, 396}, {640, 416}, {680, 428}});
    map.herd(420, 424);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
