// Two serpentines wind round the lake against each other, and take turns to give way five times.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level29() {
    Layout map;

    Line sunwise = map.from(175, 574, east).spawn({18, 28}, {3, 4});
    sunwise.leftOnto(308, 42).left(42).toX(259).bendRight().toX(175).square().toX(70).bendRight();
    sunwise.rightOnto(189, 63).toX(161).bendRight().bendLeft().bendLeft().toX(308).square();
    sunwise.toX(392).bendRight().rightOnto(546, 63).toY(203).bendRight().bendLeft().bendLeft();
    sunwise.toX(546).square().toX(630).bendLeft().toX(735);

    Line counter = map.from(497, 574, west).spawn({19, 23}, 3);
    counter.rightOnto(392, 42).right(42).toX(441).bendLeft().toX(630).bendLeft();
    counter.leftOnto(189, 63).square().toX(539).bendLeft().bendRight().bendRight().toX(308);
    counter.bendLeft().leftOnto(154, 63).square().toY(203).bendLeft().bendRight().bendRight();
    counter.toX(70).bendRight().toX(-35);

    // The lake, with a boathouse and willows.
    map.place("obj_grass_01",
              {{280, 320}, {420, 320}, {350, 280}, {275, 400}, {425, 400}, {350, 425}});
    map.place("obj_lake_01", 350, 360);
    map.cluster({"obj_tree_06", "obj_house_6", "obj_house_10"},
                {{262, 300}, {350, 262}, {430, 296}});
    map.cluster({"obj_tree_06", "obj_tree_03"}, {{462, 380}, {228, 358}, {250, 416}, {476, 334}});
    map.place("obj_bench_01", 392, 440);
    map.place("obj_lamp_01", 420, 430);
    map.place("obj_tree_05", 306, 440);

    // Something stands in each of the four eyes.
    map.cluster({"obj_house_4", "obj_tree_01", "obj_house_2"},
                {{226, 140}, {268, 150}, {124, 290}});
    map.cluster({"obj_tree_03", "obj_tree_01"}, {{94, 240}, {132, 234}});
    map.cluster({"obj_house_8", "obj_tree_04"}, {{470, 140}, {452, 192}});
    map.cluster({"obj_mill_01", "obj_straw_01"}, {{590, 250}, {576, 306}});

    // Hills and woods round the outside.
    map.place("obj_mount_01", 40, 94);
    map.place("obj_mount_02", 644, 100);
    map.cluster({"obj_tree_02"},
                {{336, 64}, {364, 72}, {682, 200}, {20, 196}, {684, 352}, {22, 360}});
    map.place("obj_grass_01", {{120, 492}, {590, 492}, {520, 510}});
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{84, 490}, {122, 466}, {150, 500}, {40, 504}});
    map.place("obj_house_3", 664, 498);
    map.herd(570, 470);

    return {.totalTrains = 25, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
