// Two serpentines wind round the lake against each other, and take turns to give way five times.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Sends two lines round the lake in opposite directions, on paths that mirror each other about x =
// 350: 308 pairs with 392, 154 with 546 and 70 with 630. They cross five times, guarded by three
// squares on sunwise and two on counter. A track number changed on one line needs its partner
// changed too, or the crossings shift.
LevelRecord level29() {
    Layout map;

    Line sunwise = map.from(175, 574, east).spawn({18, 28}, {3, 4});
    sunwise.leftOnto(308, 42).left(42).toX(259).bendRight().toX(175).square().toX(70).bendRight();
    // Both lines leave y = 189 on their way to the middle, at x = 161 and x = 539, so their
    // diagonals cross at x = 350. This square, at x = 308, is 42 units short of that.
    sunwise.rightOnto(189, 63).toX(161).bendRight().bendLeft().bendLeft().toX(308).square();
    sunwise.toX(392).bendRight().rightOnto(546, 63).toY(203).bendRight().bendLeft().bendLeft();
    sunwise.toX(546).square().toX(630).bendLeft().toX(735);

    // The first crossing, on the way north-east to x = 630, has no square on this line; sunwise
    // gives way there, at x = 546. After that, each square here stands before two crossings.
    Line counter = map.from(497, 574, west).spawn({19, 23}, 3);
    counter.rightOnto(392, 42).right(42).toX(441).bendLeft().toX(630).bendLeft();
    counter.leftOnto(189, 63).square().toX(539).bendLeft().bendRight().bendRight().toX(308);
    counter.bendLeft().leftOnto(154, 63).square().toY(203).bendLeft().bendRight().bendRight();
    counter.toX(70).bendRight().toX(-35);

    // The lake, with a boathouse and willows.
    map.place("obj_grass_01",
              {{280, 320}, {420, 320}, {350, 280}, {275, 390}, {425, 390}, {350, 425}});
    map.place("obj_lake_01", 350, 360);
    map.cluster({"obj_tree_06", "obj_house_6", "obj_house_10"},
                {{262, 300}, {350, 258}, {424, 288}});
    map.cluster({"obj_tree_06", "obj_tree_03"}, {{468, 384}, {228, 358}, {256, 412}, {474, 334}});
    map.place("obj_bench_01", 380, 442);
    map.place("obj_lamp_01", 408, 434);
    map.place("obj_tree_05", 312, 442);

    // A hamlet or a farm in each of the four eyes.
    map.place("obj_grass_01", {{238, 142}, {462, 142}});
    map.cluster({"obj_tree_03", "obj_tree_01", "obj_house_2"}, {{94, 240}, {126, 238}, {126, 292}});
    map.cluster({"obj_house_4", "obj_tree_01"}, {{226, 138}, {270, 150}});
    map.cluster({"obj_house_8", "obj_tree_04"}, {{474, 136}, {452, 186}});
    map.cluster({"obj_mill_01", "obj_straw_01"}, {{586, 250}, {580, 308}});

    // Hills and woods round the outside.
    map.place("obj_mount_01", {{24, 100}, {676, 92}});
    map.cluster({"obj_tree_02"}, {{338, 66}, {362, 74}, {28, 356}, {52, 382}, {24, 402}});
    map.cluster({"obj_tree_02"}, {{678, 352}, {654, 380}, {682, 400}});
    map.place("obj_grass_01", {{124, 492}, {590, 492}, {548, 514}});
    map.cluster({"obj_tree_01", "obj_tree_05"}, {{92, 490}, {120, 470}, {146, 498}, {172, 486}});
    map.place("obj_house_3", 668, 502);
    map.herd(566, 448);

    return {.totalTrains = 25, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
