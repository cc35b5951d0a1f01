// Four shunters go to and fro across two through lines: wait until both of a pair have drawn back.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level13() {
    Layout map;

    Line local = map.from(-42, 231, north).spawn({20, 22}, {2, 3});
    local.rightOnto(70, 42).toX(196).bendRight().bendLeft().toX(420).square().toX(581);
    local.bendLeft().bendRight().toX(735);

    Line freight = map.from(735, 217, south).spawn({30, 33}, 7);
    freight.rightOnto(490, 42).toX(560).bendRight().straight(21).bendLeft().toX(280).square();
    freight.toX(119).bendLeft().bendRight().toX(-35);

    // All four sidings are equally long, so the shunters keep their rhythm and a gap always comes.
    Line quay = map.from(462, 49, south).turnBack().toY(196).train({.vehicles = 3});
    quay.toY(231).bendLeft().straight(21).bendLeft().toX(630).turnBack();

    Line depot = map.from(532, 49, south).turnBack().toY(63).train({.vehicles = 3});
    depot.leftOnto(203, 63).rightOnto(679, 63).toY(350).turnBack();

    Line timber = map.from(238, 490, north).turnBack();
    timber.toY(378).train({.vehicles = 3, .startDir = true});
    timber.toY(287).bendLeft().straight(42).bendLeft().toX(98).turnBack();

    Line sheds = map.from(168, 490, north).turnBack().toY(448).train({.vehicles = 3});
    sheds.leftOnto(357, 42).rightOnto(42, 63).toY(175).turnBack();

    // The dock and its canal.
    map.place("obj_grass_01",
              {{316, 310}, {396, 310}, {316, 368}, {420, 372}, {430, 500}, {316, 494}});
    map.place("obj_lake_01", 350, 222);
    map.river(364, 273, south, 1);
    map.place("obj_bridge_01", 364, 427);
    map.river(364, 455, south, 1);
    map.place("obj_tower_01", 426, 176);
    map.place("obj_house_10", 288, 296);
    map.place("obj_house_10", {{422, 292}, {418, 356}}, {.mirror = true});
    map.place("obj_box_01", {{280, 346}, {312, 362}, {226, 190}});
    map.place("obj_barrel_01", {{284, 378}, {246, 166}});
    map.cluster({"obj_tree_01", "obj_tree_05"},
                {{292, 482}, {320, 498}, {412, 480}, {442, 496}, {478, 504}});

    // The goods yard in the east, and its road.
    map.road(480, 392, east).straight(3);
    map.place("obj_truck_01", 540, 388, {.turn = 180});
    map.place("obj_truck_01", 660, 396);
    map.place("obj_box_01", {{476, 392}, {558, 286}, {560, 352}, {592, 358}});
    map.place("obj_barrel_01", {{526, 358}, {624, 360}});
    map.place("obj_house_3", 614, 268);
    map.place("obj_watertower_01", 508, 214);

    map.row("obj_tree_03", {596, 440}, {28, 0}, 4);
    map.place("obj_pillar_01", {{322, 447}, {406, 447}});
    map.place("obj_station_01", 630, 156);

    // The timber yard in the west.
    map.place("obj_grass_01", {{122, 250}, {140, 290}, {20, 406}});
    map.place("obj_house_8", 112, 240);
    map.place("obj_wood_01", {{104, 292}, {164, 276}, {160, 314}, {134, 150}, {182, 158}});
    map.place("obj_lamp_01", {{204, 392}, {498, 72}});
    map.cluster({"obj_tree_02", "obj_tree_01"},
                {{20, 366}, {48, 388}, {22, 414}, {84, 396}, {24, 116}, {54, 122}});

    // The train shed and the dockers' houses.
    map.place("obj_cover_01", 140, 70);
    map.place("obj_grass_01", 356, 54);
    map.cluster({"obj_house_9", "obj_house_5"}, {{384, 64}, {320, 72}});

    return {.totalTrains = 12, .data = map.build()};
}

}  // namespace orvanta::levels
