// Two lines run rings of their own before they slip into a main line that never stops.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level22() {
    Layout map;

    Line express = map.from(735, 350, south).spawn({13, 18}, {3, 4});
    express.rightOnto(504, 21).toX(315).right(63).toY(427).bendRight().straight(84).bendRight();
    express.bendLeft().straight(105).bendLeft().right(63).toX(735);

    Line westRing = map.from(-42, 518, north).spawn({15, 24}, {2, 3});
    westRing.rightOnto(399, 42).leftOnto(175, 63).toY(238).left(63).left(63).left(42);
    westRing.toX(315).square().toX(399).merge();

    Line eastRing = map.from(735, 196, south).spawn({18, 24}, {2, 3});
    eastRing.rightOnto(329, 21).toX(504).left(63).left(63).left(63);
    eastRing.toY(203).square().toY(112).merge();

    // The farm's siding, and a length of rail left over from it.
    map.from(98, 504, east).leftOnto(252, 63).merge();
    map.from(14, 518, east).straight(42);
    map.place("obj_wood_01", 74, 490);

    // A saucer at work in the corn.
    map.place("obj_grass_01", {{340, 214}, {256, 220}, {420, 176}});
    map.place("obj_crop_01", 468, 84);
    map.place("obj_crop_01", 140, 96, {.mirror = true});
    map.place("obj_iday_01", 306, 124);
    map.place("obj_crop_01", 660, 250);
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{426, 166}, {456, 164}, {36, 70}, {24, 120}});
    map.herd(250, 226);

    // What the rings enclose.
    map.place("obj_mill_01", 112, 220);
    map.place("obj_straw_01", {{492, 376}, {516, 410}});

    // The farm.
    map.place("obj_grass_01", {{70, 340}, {360, 430}, {640, 420}, {640, 120}});
    map.cluster({"obj_house_3", "obj_house_8"}, {{160, 458}, {72, 452}});
    map.place("obj_tractor_01", 206, 420, {.turn = 315});
    map.place("obj_straw_01", {{226, 334}, {220, 368}});
    map.cluster({"obj_tree_04"}, {{30, 318}, {70, 326}, {112, 322}, {48, 360}, {92, 362}});
    map.cluster({"obj_house_2", "obj_house_4"}, {{620, 440}, {664, 392}});
    map.cluster({"obj_tree_01", "obj_tree_05"},
                {{676, 464}, {606, 376}, {630, 120}, {668, 108}, {690, 144}, {410, 336}});
    map.herd(356, 424);

    return {.totalTrains = 26, .data = map.build()};
}

}  // namespace orvanta::levels
