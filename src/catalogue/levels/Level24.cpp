// Three loops hooked like a chain: whatever runs into a neighbour's loop has to come out again.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Hangs two loops on a third. The harbour line climbs the west side, runs along the top and comes
// down the east side; the town line turns round inside its west side, the docks line inside its
// east side. Both visitors cross the harbour line twice, going in and coming out, with a square
// before the first crossing and none before the second. They never meet each other, as town turns
// back at x = 245 and docks at x = 455.
LevelRecord level24() {
    Layout map;

    // This one square stands ahead of all four crossings. Going north, the line meets the town's
    // way out at y = 343 before its way in.
    Line harbour = map.from(161, 574, east).spawn({12, 22}, 3);
    harbour.leftOnto(287, 42).toY(518).bendLeft().toX(203).square().bendRight();
    harbour.toY(133).right(63).toX(413).bendRight().straight(42).bendRight();
    // The leg stays straight down to y = 420 because the docks line comes out across it at y =
    // 399. A bend any earlier than that would move the crossing.
    harbour.toY(420).bendRight().straight(42).bendLeft().toY(567);

    Line town = map.from(-42, 63, south).spawn({17, 25}, {3, 4});
    town.leftOnto(203, 42).bendLeft().bendRight().toX(133).square();
    town.rightOnto(245, 63).rightOnto(343, 63).toX(84).bendRight().bendLeft().toX(-35);

    Line docks = map.from(735, 105, south).spawn({15, 20}, {3, 4});
    docks.rightOnto(252, 42).bendRight().bendLeft().toX(567).square();
    docks.leftOnto(455, 63).leftOnto(399, 63).toX(609).bendLeft().bendRight().toX(735);

    // The statue stands over the harbour.
    map.place("obj_grass_01", {{345, 408}, {410, 420}, {268, 128}, {364, 470}});
    map.place("obj_lake_01", 350, 312);
    map.place("obj_liberty_01", 350, 200);
    map.place("obj_tower_01", 282, 360);
    map.place("obj_house_10", {{352, 392}, {420, 400}});
    map.place("obj_box_01", 388, 440);
    map.place("obj_barrel_01", 420, 444);
    map.cluster({"obj_tree_03", "obj_tree_01"}, {{238, 120}, {266, 112}, {294, 128}, {446, 152}});
    map.place("obj_bench_01", 268, 152);

    // The town: one street inside its loop, one along the road to the top.
    map.place("obj_grass_01", 100, 240);
    map.cluster({"obj_house_9", "obj_house_5", "obj_house_7", "obj_house_4"},
                {{146, 220}, {82, 232}, {130, 298}, {34, 250}});
    map.place("obj_lamp_01", 212, 226);
    map.place("obj_bench_01", 212, 262);
    map.road(-8, 124, east).straight(1).left().straight(1);
    map.place("obj_car_02", 50, 128);
    map.cluster({"obj_house_5", "obj_house_9"}, {{56, 86}, {154, 76}});

    // The docks.
    map.place("obj_grass_01", {{596, 300}, {600, 110}, {660, 130}});
    map.cluster({"obj_house_10", "obj_house_5", "obj_house_9"},
                {{566, 346}, {590, 272}, {664, 312}});
    map.place("obj_box_01", 620, 338);
    map.place("obj_station_01", 598, 156);
    map.cluster({"obj_house_9", "obj_house_5", "obj_house_7", "obj_tree_01"},
                {{560, 78}, {622, 82}, {678, 166}, {682, 88}});

    // Pastures outside the town.
    map.place("obj_grass_01", {{70, 420}, {130, 470}, {60, 490}, {590, 470}, {660, 480}});
    map.cluster({"obj_house_3", "obj_straw_01"}, {{44, 392}, {36, 498}});
    map.cluster({"obj_tree_01", "obj_tree_04"}, {{680, 432}, {684, 496}, {376, 490}, {346, 478}});
    map.herd(135, 440);
    map.herd(590, 450);

    return {.totalTrains = 26, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
