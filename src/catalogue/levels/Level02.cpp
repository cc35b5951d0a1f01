// The main line runs into a stream of trains: throw the switch and take the detour.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level02() {
    Layout map;

    Line country = map.from(-42, 168, south).spawn({14, 17}, 3);
    country.leftOnto(322, 42).toX(105).bendRight().straight(21).bendLeft().toX(294);
    Line detour = country.fork({.leads = Way::main});
    country.leftOnto(532, 63).toY(147).bendRight().straight(42).bendLeft().toY(-35);
    detour.bendRight().straight(42).bendLeft().rightOnto(595, 42).toY(588);

    Line busy = map.from(168, -42, east).spawn(5, 3);
    busy.rightOnto(378, 42).toY(70).shiftLeft(21).leftOnto(231, 63).toX(735);

    // The lake under the mountains.
    map.place("obj_mount_01", 130, 125);
    map.place("obj_grass_01", {{80, 250}, {190, 262}, {300, 170}, {290, 290}, {400, 305}});
    map.cluster({"obj_tree_02"}, {{34, 226},
                                  {66, 252},
                                  {100, 228},
                                  {250, 70},
                                  {282, 96},
                                  {268, 140},
                                  {312, 62},
                                  {322, 124}});
    map.place("obj_lake_01", 250, 250);
    map.place("obj_tree_06", 352, 200);
    map.place("obj_house_6", 138, 262);

    // The town between the lines.
    map.place("obj_grass_01", {{480, 60}, {634, 300}, {630, 380}});
    map.cluster({"obj_house_9", "obj_house_5", "obj_house_2"}, {{446, 60}, {510, 48}, {468, 150}});
    map.place("obj_station_01", 640, 184);
    map.cluster({"obj_house_8", "obj_house_4"}, {{596, 300}, {668, 296}});
    map.row("obj_tree_03", {652, 40}, {16, 34}, 3);
    map.cluster({"obj_tree_04", "obj_tree_01"}, {{600, 372}, {640, 362}, {676, 384}, {660, 470}});
    map.herd(430, 305);
    map.herd(500, 426);

    return {.totalTrains = 10, .data = map.build()};
}

}  // namespace orvanta::levels
