// Two trains chase each other round a figure of eight, and a line threads each of its loops.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level10() {
    Layout map;

    // The trains run a quarter of a lap apart, so they never meet in the middle.
    Line eight = map.from(476, 343, east).train({.vehicles = 3});
    eight.leftOnto(665, 63).leftOnto(133, 63).toX(546).train({.vehicles = 5, .startDir = true});
    eight.toX(476).bendLeft().straight(168).bendRight().rightOnto(42, 63).rightOnto(133, 63);
    eight.toX(224).bendRight().straight(168).bendLeft().closeRing();

    Line down = map.from(-42, 217, north).spawn({20, 30}, 3);
    down.rightOnto(56, 42).rightOnto(154, 42).square().toY(301).square().leftOnto(420, 63);
    down.toX(308).square().bendRight().straight(126);

    Line up = map.from(-14, 574, east).spawn({25, 30}, 3);
    up.leftOnto(154, 42).right(42).toX(308).square().bendLeft().straight(21).bendRight();
    up.leftOnto(532, 42).toY(378).square().toY(175).square().toY(119).bendRight().bendRight();
    up.toX(735);

    // The upper town, round the church.
    map.place("obj_grass_01", {{240, 72}, {330, 66}, {446, 72}, {350, 120}});
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{194, 92}, {214, 70}, {500, 64}, {480, 88}});
    map.cluster(
        {"obj_house_9", "obj_house_5", "obj_house_8", "obj_house_2", "obj_house_7", "obj_house_4"},
        {{340, 70}, {276, 78}, {416, 72}, {290, 116}, {398, 116}, {346, 152}});

    // The market in the west loop.
    map.place("obj_grass_01", {{232, 222}, {230, 262}});
    map.cluster({"obj_house_9", "obj_house_7", "obj_house_5"},
                {{188, 186}, {236, 194}, {210, 256}});
    map.place("obj_tree_01", 286, 228);
    map.place("obj_barrel_01", 268, 268);
    map.place("obj_box_01", 204, 306);
    map.place("obj_lamp_01", 240, 302);
    map.cluster({"obj_tree_04", "obj_tree_01"}, {{74, 228}, {122, 224}, {98, 240}});
    map.cluster({"obj_house_2", "obj_house_8"}, {{102, 180}, {102, 290}});

    // The station quarter in the east loop.
    map.place("obj_grass_01", {{456, 222}, {456, 258}});
    map.cluster({"obj_house_9", "obj_house_6", "obj_house_5"},
                {{494, 186}, {440, 218}, {474, 270}});
    map.place("obj_bench_01", 494, 316);
    map.road(707, 238, west).overpass().straight(1);
    map.place("obj_car_02", 606, 234, {.turn = 180});
    map.place("obj_house_5", 604, 196);
    map.place("obj_tree_01", 558, 228);
    map.cluster({"obj_tree_02"}, {{622, 94}, {654, 98}, {684, 112}});
    map.place("obj_station_01", 596, 290);

    // The castle hill and the meadows outside the town.
    map.place("obj_grass_01", {{60, 496}, {350, 362}, {510, 484}, {636, 404}, {620, 490}});
    map.place("obj_mount_02", 64, 428);
    map.cluster({"obj_tree_02", "obj_tree_01"}, {{22, 492}, {50, 506}, {82, 494}, {112, 504}});
    map.cluster({"obj_tree_01", "obj_tree_05", "obj_tree_05"},
                {{350, 318}, {308, 358}, {394, 362}});
    map.place("obj_house_2", 352, 368);
    map.row("obj_tree_03", {210, 456}, {24, 0}, 3);
    map.place("obj_field_01", 644, 484);
    map.place("obj_mill_01", 656, 390);
    map.place("obj_straw_01", 602, 412);

    map.herd(490, 440);

    return {.totalTrains = 13, .data = map.build()};
}

}  // namespace orvanta::levels
