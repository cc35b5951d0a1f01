// Three lines zip into one: fit the short trains between the long ones.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level14() {
    Layout map;

    Line freight = map.from(-42, 378, north).spawn({12, 18}, {3, 6});
    freight.rightOnto(161, 42).toX(154).shiftRight(21).toX(252).bendRight();
    freight.square({.turnSwitch = true}).straight(210).bendLeft().toX(735);

    Line mesa = map.from(735, 350, north).spawn({15, 20}, 3);
    mesa.leftOnto(203, 21).toX(560).bendRight().straight(63).bendLeft().leftOnto(357, 42);
    mesa.toY(203).square({.turnSwitch = true}).toY(245).bendLeft().merge();

    Line prairie = map.from(-42, 574, east).spawn({18, 24}, 3);
    prairie.leftOnto(84, 42).toY(497).right(63).toX(231).bendLeft().straight(42).bendRight();
    prairie.square({.turnSwitch = true}).toX(420).bendRight().merge();

    // The works, and what is left of its spur.
    map.from(238, 560, north).right(63).shiftLeft(21).straight(63);
    map.place("obj_chimney_01", 384, 424);
    map.cluster({"obj_wood_01", "obj_box_01", "obj_barrel_01"},
                {{324, 452}, {428, 456}, {434, 484}, {296, 464}, {462, 474}});

    // The halt, where the engines take water.
    map.place("obj_station_01", 84, 118);
    map.place("obj_watertower_01", 162, 118);
    map.cluster({"obj_barrel_01", "obj_box_01"}, {{20, 134}, {202, 138}});

    // A ranch behind it.
    map.place("obj_grass_01", {{268, 78}, {330, 44}});
    map.cluster({"obj_house_3", "obj_house_8"}, {{250, 72}, {322, 60}});
    map.place("obj_straw_01", {{290, 112}, {196, 70}});

    // Main street, from the bank to the chapel.
    map.place("obj_westcity_01", 132, 256);
    map.place("obj_house_4", 274, 268);
    map.cluster({"obj_lamp_01", "obj_bench_01"}, {{244, 304}, {274, 314}, {304, 304}});
    map.cluster({"obj_barrel_01", "obj_box_01"}, {{26, 312}, {54, 318}});

    // A homestead.
    map.place("obj_grass_01", {{60, 384}, {150, 374}});
    map.place("obj_field_01", 66, 386);
    map.place("obj_house_6", 164, 368);
    map.cluster({"obj_tree_05", "obj_tree_03"}, {{210, 362}, {24, 462}, {48, 484}});

    // The red country, with dunes behind the wagon.
    map.place("obj_west_01", 606, 96);
    map.place("obj_dune_01", 610, 362);
    map.place("obj_west_02", 606, 300);
    map.place("obj_tunnel_03", 626, 434);
    map.cluster({"obj_tree_02"}, {{590, 496}, {618, 508}, {650, 500}, {682, 496}});

    // Trees round a spring.
    map.place("obj_grass_01", {{436, 216}, {462, 256}});
    map.cluster({"obj_tree_05", "obj_tree_03", "obj_tree_01"},
                {{406, 168}, {440, 184}, {408, 218}, {474, 214}, {446, 246}, {492, 262}});

    return {.totalTrains = 24, .data = map.build()};
}

}  // namespace orvanta::levels
