// Two lines weave round a dairy farm and cross twice: one good gap serves for both crossings.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level04() {
    Layout map;

    // The two sides of the farm are equally long, so trains keep their distance from end to end.
    Line upper = map.from(735, 308, north).spawn({9, 16}, 3);
    upper.leftOnto(119, 42).toX(630).bendLeft().straight(63).square().straight(147);
    upper.bendRight().toX(294).bendRight().straight(147).bendRight().toY(-35);

    Line lower = map.from(546, 574, east).spawn({11, 12}, 3);
    lower.leftOnto(651, 42).toY(434).bendLeft().straight(105).square().straight(147);
    lower.bendLeft().toX(294).bendLeft().straight(189).bendRight().toX(-35);

    // Meadows.
    map.place("obj_grass_01", {{644, 64}, {200, 80}, {8, 88}, {532, 92}, {160, 132}});
    map.place("obj_grass_01", {{8, 164}, {648, 184}, {304, 188}, {44, 244}, {376, 248}});
    map.place("obj_grass_01", {{604, 248}, {260, 256}, {644, 304}, {316, 312}, {148, 348}});
    map.place("obj_grass_01", {{468, 360}, {536, 416}, {392, 420}, {284, 428}, {324, 484}});

    // The farmyard and its lane.
    map.road(315, -7, south).straight(1).overpass().straight(1);
    map.place("obj_tractor_01", 311, 190, {.turn = 90});
    map.place("obj_tree_01", 272, 190);
    map.place("obj_watertower_01", 362, 198);
    map.place("obj_house_8", 236, 238);
    map.place("obj_house_3", 322, 258);
    map.place("obj_straw_01", 392, 250);
    map.place("obj_barrel_01", 266, 286);
    map.cluster({"obj_tree_04"}, {{302, 320}, {340, 314}});

    // Fields, the mill and the cottages of the farm hands.
    map.place("obj_field_01", 408, 70);
    map.place("obj_mill_01", 500, 110);
    map.place("obj_house_2", 562, 66);
    map.cluster({"obj_tree_01", "obj_tree_03", "obj_tree_05"},
                {{608, 74}, {632, 62}, {654, 76}, {682, 66}});
    map.place("obj_field_01", 574, 484, {.mirror = true});
    map.place("obj_field_01", 460, 486);
    map.cluster({"obj_tree_04", "obj_tree_01", "obj_straw_01"},
                {{484, 330}, {446, 380}, {566, 414}});
    map.place("obj_house_8", 500, 392, {.mirror = true});

    // The wood where the lines part.
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{20, 62}, {48, 72}, {24, 104}, {50, 124}, {20, 152}});
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{46, 180}, {22, 208}, {66, 232}, {40, 248}, {18, 272}});
    map.cluster({"obj_tree_02", "obj_tree_01", "obj_tree_05"},
                {{148, 318}, {122, 346}, {172, 348}});

    // Three pastures. The hint points at the second.
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{654, 158}, {682, 164}, {660, 362}, {686, 368}});
    map.herd(190, 115);
    map.herd(340, 442);
    map.herd(620, 262);

    return {.totalTrains = 13, .data = map.build()};
}

}  // namespace orvanta::levels
