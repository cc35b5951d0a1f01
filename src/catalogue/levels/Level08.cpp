// One track over the pass serves both ways, and a third line cuts across it: take turns.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level08() {
    Layout map;

    Line eastward = map.from(-42, 49, south).spawn({14, 18}, {2, 5});
    eastward.leftOnto(217, 42).toX(175).bendRight().straight(42).square();
    eastward.bendLeft().toX(399).bendLeft().straight(42).bendRight().toX(735);

    // Westward trains join the single track at one end and are turned off it at the other.
    Line westward = map.from(735, 252, south).spawn({13, 25}, {3, 4});
    westward.rightOnto(469, 42).toX(609).bendRight().straight(126).square();
    westward.bendLeft().merge({.leads = Way::main, .hidden = true});
    Line descent = map.from(175, 567, north).toY(427).bendRight().straight(63).bendRight();
    descent.merge({.leads = Way::branch, .hidden = true});

    // Its lead-in is short, so that its first train is over before the other two meet.
    Line summit = map.from(238, -42, east).spawn({22, 28}, {3, 4});
    summit.rightOnto(371, 42).toY(140).shiftRight(21).toY(371);
    summit.bendLeft().bendRight().toY(567);

    // Meadows.
    map.place("obj_grass_01", {{432, 196}, {272, 192}, {644, 284}, {172, 300}, {532, 312}});
    map.place("obj_grass_01", {{644, 344}, {100, 408}, {24, 412}, {644, 412}, {280, 416}});
    map.place("obj_grass_01", {{468, 448}, {316, 480}, {100, 484}, {24, 488}, {252, 488}});
    map.place("obj_grass_01", {{468, 504}, {568, 520}});

    // The peaks on either side of the pass.
    map.place("obj_mount_01", {{90, 106}, {236, 124}});
    map.place("obj_mount_01", {{630, 104}, {496, 124}}, {.mirror = true});
    map.cluster({"obj_tree_02"},
                {{274, 214}, {298, 226}, {322, 240}, {380, 240}, {402, 224}, {426, 214}});
    map.row("obj_embankment_01", {24, 201}, {63, 0}, 3, {.turn = 180});
    map.place("obj_tunnel_01", 632, 217);

    // The waterfall and its brook, through the firs.
    map.river(78, 336, south, 2);
    map.place("obj_mount_02", 95, 296);
    map.cluster({"obj_tree_05", "obj_tree_02"}, {{188, 282}, {208, 304}});
    map.cluster({"obj_tree_02"}, {{18, 384}, {38, 404}, {18, 440}, {40, 466}, {20, 498}});
    map.cluster({"obj_tree_02"}, {{122, 386}, {146, 400}, {126, 446}, {146, 472}, {120, 498}});

    // The hamlet below the pass.
    map.cluster({"obj_house_6", "obj_house_4", "obj_house_6", "obj_house_8"},
                {{552, 306}, {618, 304}, {668, 356}, {614, 390}});
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{662, 284}, {686, 296}, {506, 308}, {676, 424}});

    // The alp.
    map.herd(288, 424);

    // The woodcutter's clearing.
    map.cluster({"obj_tree_02", "obj_tree_05", "obj_tree_02"},
                {{400, 364}, {424, 384}, {446, 404}, {424, 436}, {474, 428}, {424, 496}});
    map.place("obj_house_6", 490, 486, {.mirror = true});
    map.place("obj_wood_01", 552, 504);

    return {.totalTrains = 8, .data = map.build()};
}

}  // namespace orvanta::levels
