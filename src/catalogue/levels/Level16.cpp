// A braid of four: two lines cross in the middle, and two more weave through them the other way.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays two lines from the left and two from the right, which cross at five points, and returns
// them with the scenery and an airplane. The pairs are mirror images about y 248.5 through the
// braid, so a change to one line needs its opposite in the partner, with left and right swapped,
// or the crossings drift apart. No line forks or merges, so a train keeps to the track it came in
// on.
LevelRecord level16() {
    Layout map;

    Line falling = map.from(-42, -7, south).spawn({20, 26}, 4);
    falling.leftOnto(133, 42).toX(21).shiftLeft(21).toX(133).bendRight().square().straight(42);
    // The middle straight(63) runs from (301, 217) to (364, 280). The rising line covers the same
    // square of ground from the opposite corner, so they cross at its centre.
    falling.bendLeft().bendRight().straight(63).bendLeft().bendRight().straight(42).bendLeft();
    falling.toX(574).rightOnto(637, 63).toY(567);

    Line rising = map.from(-56, 574, east).spawn({22, 27}, 3);
    rising.leftOnto(63, 42).rightOnto(385, 63).toX(133).bendLeft().square().straight(42);
    rising.bendRight().bendLeft().straight(63).bendRight().bendLeft().straight(42).bendRight();
    rising.leftOnto(637, 63).toY(-35);

    Line upper = map.from(735, 14, south).spawn({19, 25}, {3, 4});
    // Enters at y 175 and shifts to 196. Past its square at (490, 175) it crosses the rising line
    // at (469, 154).
    upper.rightOnto(175, 21).toX(672).shiftLeft(21).toX(532).bendRight().square().straight(42);
    // The two shifts cancel out, making a bulge of 21 between the crossings.
    upper.bendLeft().shiftRight(21).toX(322).shiftLeft(21).bendLeft().straight(42).bendRight();
    upper.toX(-35);

    Line lower = map.from(735, 462, north).spawn({17, 25}, 3);
    // Mirrors the upper line, so it meets the falling line at (469, 343), halfway along this
    // straight(42).
    lower.leftOnto(322, 21).toX(672).shiftRight(21).toX(532).bendLeft().square().straight(42);
    lower.bendRight().shiftLeft(21).toX(322).shiftRight(21).bendRight().straight(42).bendLeft();
    lower.toX(84).shiftLeft(21).toX(-35);

    // The mill and the pasture in the eyes of the braid.
    map.place("obj_grass_01", {{334, 160}, {334, 336}});
    map.place("obj_mill_01", 334, 148);
    map.place("obj_straw_01", {{280, 160}, {388, 162}});
    map.herd(334, 340);

    // Fields and copses along the top.
    map.place("obj_grass_01", {{70, 52}, {250, 36}, {420, 36}});
    map.place("obj_field_01", 160, 58);
    map.place("obj_field_01", 520, 58, {.mirror = true});
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{28, 62}, {66, 56}, {244, 58}, {430, 56}});
    map.row("obj_tree_03", {664, 84}, {22, 30}, 2);

    // The farm.
    map.place("obj_grass_01", {{250, 486}, {350, 490}});
    map.place("obj_field_01", {{146, 472}, {560, 466}});
    map.place("obj_field_01", 444, 482, {.mirror = true});
    map.cluster({"obj_house_8", "obj_house_3"}, {{254, 466}, {342, 470}});
    map.place("obj_tractor_01", 310, 514);
    map.place("obj_straw_01", 240, 508);

    // Orchards between the lines.
    map.place("obj_grass_01", {{80, 252}, {620, 248}});
    map.cluster({"obj_tree_04"}, {{24, 236}, {64, 230}, {104, 236}, {44, 272}, {84, 268}});
    map.place("obj_house_2", 156, 248);
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{676, 226}, {690, 268}, {672, 390}, {684, 440}});
    map.herd(596, 248);

    // Designated initializers must follow the order in which the fields are declared, so airplane
    // has to stay between the other two.
    return {.totalTrains = 20, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
