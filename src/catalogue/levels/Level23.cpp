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
    map.place("obj_easter_01", 122, 208);
    map.cluster({"obj_tree_07"}, {{22, 200}, {28, 254}, {216, 228}});
    map.place("obj_grass_01", {{68, 400}, {160, 352}});
    map.place("obj_easter_02", 108, 380);
    map.place("obj_tree_07", {{208, 330}, {190, 372}, {26, 466}}, {.mirror = true});

    // The palm grove inside the sweep.
    map.place("obj_grass_01", 325, 140);
    map.cluster({"obj_tree_07"}, {{286, 112}, {322, 128}, {364, 146}, {350, 196}});
    map.place("obj_tree_07", {{28, 76}, {68, 84}}, {.mirror = true});

    // The waterfall feeds the lagoon of the fishing village.
    map.place("obj_grass_01", 640, 232);
    map.place("obj_lake_01", 616, 204, {.mirror = true});
    map.place("obj_mount_02", 640, 108);
    map.place("obj_grass_01", {{590, 375}, {660, 390}});
    map.cluster({"obj_house_2", "obj_house_10", "obj_tower_01"},
                {{556, 350}, {612, 402}, {668, 366}});
    map.place("obj_barrel_01", 566, 412);
    map.place("obj_tree_07", 614, 344);

    // The halt in the south.
    map.place("obj_station_01", 458, 482);
    map.cluster({"obj_tree_07"}, {{355, 372}, {326, 414}, {280, 436}, {468, 70}, {432, 62}});

    return {.totalTrains = 26, .data = map.build()};
}

}  // namespace orvanta::levels
