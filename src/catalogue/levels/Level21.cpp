// A triangle with a crossing at two corners and a merge at the third: a square guards each.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level21() {
    Layout map;

    Line base = map.from(-42, 21, south).spawn({16, 19}, {3, 4});
    base.leftOnto(168, 42).right(63).toY(308).bendLeft().straight(42).bendLeft().square();
    base.toX(735);

    Line slope = map.from(-63, 378, south).spawn({17, 23}, {3, 4});
    slope.leftOnto(490, 42).toX(140).bendLeft().straight(294).bendRight().square().toX(609);
    slope.left(63).toY(-35);

    Line upright = map.from(154, -42, east).spawn({19, 24}, {3, 4});
    upright.rightOnto(301, 42).left(63).toX(518).right(63).toY(315).square().toY(350).left(63);
    upright.merge();

    // A space walker has come down in the middle of the triangle.
    map.place("obj_starwars_01", 476, 322);

    // Everyone has driven up to look, and the road ends at a barricade.
    map.road(735, 497, west).straight(4).right().overpass();
    map.cluster({"obj_barrel_01", "obj_box_01"}, {{342, 362}, {370, 360}});
    map.place("obj_car_02", 361, 420, {.turn = 270});
    map.place("obj_truck_01", 424, 493, {.turn = 180});
    map.place("obj_car_03", 468, 493, {.turn = 180});
    map.place("obj_car_01", 504, 493, {.turn = 180});
    map.place("obj_car_02", 620, 493, {.turn = 180});
    map.place("obj_grass_01", 262, 490);
    map.cluster({"obj_watertower_01", "obj_house_6"}, {{240, 474}, {292, 488}});
    map.cluster({"obj_house_3", "obj_house_8"}, {{560, 456}, {644, 458}});

    // The highlands.
    map.place("obj_grass_01", {{170, 250}, {270, 226}, {160, 310}});
    map.place("obj_mount_01", 124, 100, {.mirror = true});
    map.place("obj_mount_01", 262, 158);
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{380, 104}, {412, 122}, {446, 104}, {624, 70}});
    map.cluster({"obj_tree_02"}, {{120, 228},
                                  {154, 250},
                                  {196, 256},
                                  {112, 284},
                                  {240, 262},
                                  {146, 312},
                                  {184, 304},
                                  {280, 250}});

    // A beacon that watches the sky.
    map.place("obj_grass_01", {{660, 230}, {668, 310}});
    map.place("obj_tower_01", 654, 222);
    map.cluster({"obj_tree_02"}, {{618, 262}, {684, 280}, {648, 300}, {676, 334}});

    return {.totalTrains = 24, .data = map.build()};
}

}  // namespace orvanta::levels
