// The way ahead runs into a stream of trains: throw the switch and go round by the lake.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level02() {
    Layout map;

    Line country = map.from(-42, 147, south).spawn({14, 17}, 3);
    country.leftOnto(266, 42).toX(63).bendRight().straight(42).bendLeft().toX(315);
    Line detour = country.fork({.leads = Way::main});
    country.bendLeft().straight(210).bendLeft().toY(-35);
    detour.bendRight().straight(63).bendLeft().toX(735);

    Line busy = map.from(175, -42, east).spawn(5, 3);
    busy.rightOnto(336, 42).toY(56).bendLeft().straight(168).bendLeft().toX(735);

    // Meadows.
    map.place("obj_grass_01", {{424, 64}, {664, 64}, {508, 76}, {652, 128}, {636, 184}});
    map.place("obj_grass_01", {{260, 200}, {368, 208}, {52, 212}, {604, 232}, {152, 236}});
    map.place("obj_grass_01", {{320, 264}, {220, 296}, {472, 316}, {652, 344}, {60, 352}});
    map.place("obj_grass_01", {{652, 400}, {312, 428}, {340, 492}, {436, 508}, {552, 512}});

    // The mountains, and a woodcutter's chalet at their foot.
    map.place("obj_mount_01", 226, 108, {.mirror = true});
    map.place("obj_mount_01", 104, 132);
    map.cluster({"obj_tree_02"},
                {{250, 184}, {290, 186}, {226, 192}, {266, 204}, {42, 212}, {88, 216}});
    map.cluster({"obj_tree_02"}, {{136, 216}, {18, 222}, {62, 228}, {112, 230}, {150, 246}});
    map.place("obj_house_6", 204, 252);
    map.place("obj_wood_01", 232, 300);
    map.cluster({"obj_tree_02", "obj_tree_05"},
                {{20, 312}, {46, 322}, {72, 338}, {28, 352}, {96, 360}});

    // The village between the arms of the crossing, and its station.
    map.place("obj_grass_01", 474, 120);
    map.cluster({"obj_house_6", "obj_house_4", "obj_house_2"}, {{412, 70}, {476, 72}, {538, 64}});
    map.place("obj_house_7", 474, 142);
    map.cluster({"obj_tree_02", "obj_tree_05"},
                {{628, 72}, {652, 60}, {678, 72}, {616, 122}, {642, 106}, {664, 118}, {690, 112}});
    map.cluster({"obj_house_8", "obj_house_6"}, {{594, 184}, {668, 178}});
    map.place("obj_station_01", 640, 245);
    map.place("obj_lamp_01", 578, 252);

    // The lake, which drains under the detour.
    map.place("obj_lake_01", 520, 376);
    map.place("obj_bridge_01", 520, 455);
    map.river(520, 483, south, 1);
    map.place("obj_tunnel_01", 640, 455);
    map.cluster({"obj_tree_06", "obj_tree_02", "obj_tree_05", "obj_tree_02"},
                {{474, 292}, {632, 328}, {656, 334}, {682, 326}});
    map.place("obj_house_10", 646, 386);
    map.cluster({"obj_tree_02", "obj_tree_05"}, {{452, 504}, {478, 508}, {562, 506}});

    // Two pastures, well away from the switch.
    map.herd(362, 232);
    map.herd(352, 450);

    return {.totalTrains = 10, .data = map.build()};
}

}  // namespace orvanta::levels
