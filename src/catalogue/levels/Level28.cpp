// Five lines knotted into a starfish: each one crosses two others, all the way round.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Ties five lines into a ring of five crossings. Every line has a single square, placed before the
// first of its two crossings, so a train that is let go has both ahead of it. The star is balanced
// about x = 350, where the lighthouse stands.
LevelRecord level28() {
    Layout map;

    Line across = map.from(-42, 49, south).spawn({12, 16}, {2, 3});
    across.leftOnto(189, 42).toX(21).shiftRight(21).toX(224).square();
    across.toX(616).shiftLeft(21).toX(735);

    // Left of south is east, so the eight shifts of 21 carry the line from x = 364 to 532. The
    // square follows the second shift, at x = 406.
    Line downRight = map.from(497, -42, west).spawn({15, 21}, {3, 4});
    downRight.leftOnto(364, 42).toY(28).shiftLeft(21).shiftLeft(21).square();
    downRight.shiftLeft(21).shiftLeft(21).shiftLeft(21).shiftLeft(21).shiftLeft(21).shiftLeft(21);
    downRight.toY(567);

    Line downLeft = map.from(735, 378, north).spawn({12, 21}, {3, 4});
    downLeft.leftOnto(217, 21).toX(679).shiftLeft(21).toX(532).bendLeft().square();
    downLeft.toX(217).bendLeft();

    // This diagonal meets the one of downLeft at x = 350, so the square at x = 385 holds a train
    // 35 units short of it, measured across.
    Line upLeft = map.from(364, 581, east).spawn({16, 24}, {3, 4});
    upLeft.leftOnto(490, 21).bendLeft().toX(385).square();
    upLeft.toX(217).bendLeft().toX(84).shiftRight(21).toX(-28);

    // Eight shifts again, now from x = 168 to 336, which mirrors downRight: 168 + 532 and 336 +
    // 364 both make 700. Adding or dropping a shift on one line alone breaks that balance.
    Line upRight = map.from(35, 574, east).spawn({19, 27}, {3, 4});
    upRight.leftOnto(168, 42).shiftRight(21).shiftRight(21).shiftRight(21).square();
    upRight.shiftRight(21).shiftRight(21).shiftRight(21).shiftRight(21).shiftRight(21).toY(-35);

    // The lighthouse at the heart of the star.
    map.place("obj_grass_01", 350, 278);
    map.place("obj_tower_01", 350, 272);
    map.place("obj_tree_07", 308, 284, {.mirror = true});
    map.place("obj_tree_07", 394, 280);

    // The heads look out from the shore.
    map.place("obj_grass_01", {{60, 125}, {225, 90}});
    map.place("obj_easter_01", 150, 112);
    map.cluster({"obj_tree_07"}, {{32, 76}, {40, 136}, {262, 72}, {250, 136}});
    map.place("obj_grass_01", {{70, 320}, {80, 440}});
    map.place("obj_easter_02", 100, 356, {.mirror = true});
    map.cluster({"obj_tree_07"}, {{30, 282}, {160, 296}, {36, 450}, {80, 466}, {124, 450}});

    // The fishing village and its cove.
    map.place("obj_grass_01", {{510, 110}, {590, 90}, {650, 110}});
    map.place("obj_station_01", 530, 166);
    map.cluster({"obj_house_2", "obj_house_4", "obj_house_7", "obj_tree_07"},
                {{480, 86}, {560, 82}, {630, 126}, {668, 72}});
    map.place("obj_grass_01", {{610, 315}, {630, 480}});
    map.place("obj_lake_01", 608, 392);
    map.place("obj_house_10", {{566, 318}, {640, 310}});
    map.cluster({"obj_tree_07", "obj_barrel_01"}, {{684, 282}, {604, 488}, {660, 478}, {636, 500}});
    map.place("obj_tree_07", {{330, 486}, {368, 498}});

    return {.totalTrains = 35, .data = map.build()};
}

}  // namespace orvanta::levels
