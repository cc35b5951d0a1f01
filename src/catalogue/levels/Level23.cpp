// Three lines meet in one star, and now and then a train that nothing stops sweeps across its rays.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level23() {
    Layout map;

    Line upper = map.from(-42, 280, north).spawn({11, 17}, 3);
    upper.rightOnto(147, 42).toX(42).shiftLeft(21).toX(182).bendRight().toX(287).square();
    upper.toX(539).bendLeft().toX(595).shiftLeft(21).toX(735);

    Line middle = map.from(-42, 434, north).spawn({12, 15}, {3, 4});
    middle.rightOnto(301, 42).toX(126).shiftLeft(21).toX(266).square();
    middle.toX(546).shiftRight(21).toX(735);

    Line lower = map.from(-42, 574, east).spawn({14, 22}, 3);
    lower.leftOnto(70, 42).right(63).toX(147).bendLeft().toX(294).square();
    lower.toX(525).bendLeft().toY(-35);

    Line sweep = map.from(21, -42, east).spawn({35, 45}, 3);
    sweep.rightOnto(126, 42).leftOnto(70, 42).toX(336).bendRight().toX(483).bendRight();
    sweep.toY(322).bendRight().toX(378).bendRight().leftOnto(252, 42).toY(567);

    // The stone heads watch the three lines come in.
    map.place("obj_grass_01", {{70, 236}, {160, 226}});
    map.place("obj_easter_01", 126, 204);
    map.place("obj_tree_07", {{22, 206}, {34, 254}});
    map.place("obj_grass_01", {{68, 400}, {150, 360}});
    map.place("obj_easter_02", 100, 378);
    map.place("obj_tree_07", {{206, 330}, {190, 364}}, {.mirror = true});

    // Palm groves between the rays.
    map.place("obj_grass_01", {{322, 132}, {44, 76}, {452, 506}});
    map.cluster({"obj_tree_07"}, {{290, 110}, {320, 126}, {356, 130}, {348, 170}});
    map.cluster({"obj_tree_07"}, {{466, 456}, {438, 484}, {478, 494}});
    map.place("obj_tree_07", {{32, 70}, {66, 82}}, {.mirror = true});

    // The waterfall feeds the lagoon, and the fishers live below it.
    map.place("obj_lake_01", 620, 208, {.mirror = true});
    map.place("obj_mount_02", 640, 110);
    map.place("obj_grass_01", {{590, 375}, {660, 390}});
    map.cluster({"obj_house_2", "obj_house_10", "obj_tower_01"},
                {{556, 350}, {612, 408}, {668, 366}});
    map.place("obj_barrel_01", 566, 412);
    map.place("obj_tree_07", 614, 348);
    map.place("obj_station_01", 304, 448);

    return {.totalTrains = 26, .data = map.build()};
}

}  // namespace orvanta::levels
