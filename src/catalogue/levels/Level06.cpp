// A pinwheel of four lines round a mill: every train crosses two of the others.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Runs four lines round one hub at (350, 280), so that each crosses both of its neighbours in the
// pinwheel. Near the hub the eastward and westward lines are half turns of each other, and so are
// the southward and northward ones. Each has its square 56 before its first crossing, and no other
// square before its second. A change to one line near the hub therefore needs the matching change
// in the others.
LevelRecord level06() {
    Layout map;

    Line eastward = map.from(-42, 182, north).spawn({11, 17}, {2, 3});
    // The square is at (273, 203), 77 west and 77 north of the hub: 105 + 42 + 84 + 42 = 273, as a
    // bend goes 42 ahead and 21 aside and a diagonal counts on both axes. The other squares are at
    // (427, 357), (427, 203) and (273, 357).
    eastward.rightOnto(77, 42).toX(105).bendRight().straight(84).bendLeft().square();
    // Crosses the northward line at (329, 203) on the straight, then the southward one at (427,
    // 259) on the diagonal.
    eastward.toX(350).bendRight().straight(84).bendLeft().bendLeft().straight(63);
    eastward.bendRight().toX(735);

    Line westward = map.from(735, 378, south).spawn({12, 20}, {2, 3});
    westward.rightOnto(483, 42).toX(595).bendRight().straight(84).bendLeft().square();
    westward.toX(350).bendRight().straight(84).bendLeft().bendLeft().straight(63);
    westward.bendRight().toX(-35);

    Line southward = map.from(672, -42, east).spawn({14, 26}, 4);
    // The first curve ends at (735, 21) facing south, so that the next can turn west onto y = 77.
    southward.right(63).rightOnto(77, 42).toX(553).bendLeft().straight(63).bendLeft().square();
    southward.toY(280).bendRight().straight(84).bendLeft().bendLeft().straight(84);

    Line northward = map.from(-42, 357, south).spawn({14, 20}, 4);
    northward.leftOnto(483, 42).toX(147).bendLeft().straight(63).bendLeft().square();
    // The last diagonal starts at y = 70, so it takes 105 to reach y = -35.
    northward.toY(280).bendRight().straight(84).bendLeft().bendLeft().straight(105);

    // Meadows.
    map.place("obj_grass_01", {{456, 48}, {208, 60}, {288, 80}, {296, 136}, {128, 180}});
    map.place("obj_grass_01", {{524, 184}, {592, 184}, {52, 240}, {516, 248}, {176, 316}});
    map.place("obj_grass_01", {{648, 320}, {120, 368}, {576, 376}, {164, 388}, {660, 392}});
    map.place("obj_grass_01", {{60, 428}, {620, 428}, {384, 452}, {448, 500}, {236, 512}});

    // The mill at the hub.
    map.place("obj_grass_01", 350, 280);
    map.place("obj_mill_01", 350, 264);
    map.place("obj_box_01", 384, 302);

    // The miller's village.
    map.cluster({"obj_tree_01", "obj_house_4", "obj_house_7"}, {{204, 60}, {250, 76}, {316, 92}});
    map.cluster({"obj_house_5", "obj_tree_03"}, {{274, 148}, {332, 146}});

    // Corn fields and more mills.
    map.place("obj_field_01", 62, 150);
    map.place("obj_mill_01", 52, 230);
    map.place("obj_straw_01", 158, 180);
    map.place("obj_mill_01", 452, 62);
    map.place("obj_field_01", 630, 140, {.mirror = true});
    map.place("obj_mill_01", 540, 196, {.mirror = true});
    map.place("obj_straw_01", 490, 258);
    map.place("obj_tractor_01", 630, 200);

    // A farm behind a row of poplars.
    map.place("obj_house_3", 420, 440);
    map.place("obj_house_8", 480, 496);
    map.row("obj_tree_03", {346, 446}, {22, 26}, 3);

    // The water meadows, and the halt beside them.
    map.place("obj_station_01", 60, 441);
    map.cluster({"obj_tree_06", "obj_tree_01"}, {{246, 490}, {212, 510}, {678, 310}, {684, 440}});
    map.herd(150, 320);
    map.herd(604, 372);

    return {.totalTrains = 18, .data = map.build()};
}

}  // namespace orvanta::levels
