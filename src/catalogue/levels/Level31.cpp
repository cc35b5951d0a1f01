// The last night: two lines climb a fir to its star past two garlands, and every square is at stop.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {
namespace {

/// Writes THE END in track that no train reaches, stroke by stroke.
void writeFarewell(Layout& map) {
    // T
    map.from(21, 350, east).straight(56);
    map.from(49, 350, south).straight(63);
    // H
    map.from(98, 350, south).straight(63);
    map.from(98, 378, east).straight(49);
    map.from(147, 350, south).straight(63);
    // E
    map.from(175, 350, south).straight(63);
    map.from(175, 350, east).straight(42);
    map.from(175, 378, east).straight(35);
    map.from(175, 413, east).straight(42);
    // E
    map.from(21, 448, south).straight(63);
    map.from(21, 448, east).straight(42);
    map.from(21, 476, east).straight(35);
    map.from(21, 511, east).straight(42);
    // N
    map.from(84, 448, south).straight(63);
    map.from(84, 448, southEast).straight(63);
    map.from(147, 448, south).straight(63);
    // D
    map.from(175, 448, south).straight(63);
    map.from(175, 448, east).straight(21).right(21).straight(21).right(21).straight(21);
}

}  // namespace

LevelRecord level31() {
    Layout map;

    Line leftBough = map.from(315, 574, east).spawn({22, 28}, 3);
    leftBough.leftOnto(420, 42).leftOnto(497, 21).toX(308).square(SpeedSetting::zero);
    leftBough.rightOnto(259, 21).bendRight().straight(84).bendLeft().left(21).rightOnto(322, 21);
    leftBough.bendRight().straight(84).bendLeft().toY(-28);

    Line rightBough = map.from(581, 574, west).spawn({24, 32}, 3);
    rightBough.rightOnto(476, 42).rightOnto(497, 21).toX(588).square(SpeedSetting::zero);
    rightBough.leftOnto(637, 21).bendLeft().straight(84).bendRight().right(21).leftOnto(574, 21);
    rightBough.bendLeft().straight(84).bendRight().merge();

    Line lowGarland = map.from(-42, 483, north).spawn({15, 18}, {4, 5});
    lowGarland.rightOnto(315, 42).toX(210).bendRight().straight(21).bendLeft().toX(581);
    lowGarland.bendLeft().straight(21).bendRight().toX(735);

    Line highGarland = map.from(735, 287, north).spawn({20, 25}, 3);
    highGarland.leftOnto(175, 21).toX(560).square(SpeedSetting::zero);
    highGarland.rightOnto(287, 42).toY(-28);

    writeFarewell(map);

    // The night sky, and the star on top of the fir.
    map.place("obj_star_01",
              {{42, 70}, {106, 64}, {170, 72}, {230, 66}, {72, 120}, {140, 124}, {208, 122}});
    map.place("obj_2011", 138, 220);
    map.place("obj_star_01", {{346, 72}, {354, 122}, {448, 52}});
    map.place("obj_star_01", {{552, 68}, {650, 66}, {588, 114}, {666, 120}}, {.mirror = true});

    // The fir is made of firs.
    map.place("obj_tree_02", 448, 146);
    map.row("obj_tree_02", {400, 208}, {32, 0}, 4);
    map.row("obj_tree_02", {368, 250}, {32, 0}, 6);
    map.place("obj_tree_02", 448, 296);
    map.row("obj_tree_02", {416, 340}, {32, 0}, 3);
    map.place("obj_tree_02", {{330, 420}, {566, 420}, {302, 456}, {594, 456}});

    // A chalet looks on.
    map.cluster({"obj_house_6", "obj_tree_02"}, {{668, 404}, {678, 462}});

    // Every cow has come to see the last train.
    map.herd(86, 420);
    map.herd(170, 440);
    map.herd(404, 436);
    map.herd(492, 436);
    map.herd(448, 440);
    map.herd(624, 244);
    map.herd(618, 284);

    return {.totalTrains = 30, .data = map.build()};
}

}  // namespace orvanta::levels
