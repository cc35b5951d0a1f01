// The grand junction: two crowded lines can each turn north or south, across one of two others.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Brings two lines in from opposite sides at y = 280 and forks each into a north and a south arm,
// at x = 280 for the western line and x = 441 for the eastern. The uptown line runs across both
// north arms and the downtown line across both south arms, so a train has one of them to cross
// whichever way it turns. The avenue fills the strip between the arms.
LevelRecord level30() {
    Layout map;

    Line western = map.from(-42, 427, north).spawn({5, 16}, {3, 5});
    western.rightOnto(259, 42).toX(63).shiftRight(21).toX(168).square().toX(217);
    // The fork belongs after toX(217), because both arms start from there. Turning left or right
    // with radius 63 puts them on the same x, 217 + 63 = 280. From here on, calls on western shape
    // the north arm only.
    Line southWest = western.fork({.leads = Way::main});
    western.left(63).toY(91).bendLeft().straight(84);
    southWest.right(63).toY(469).bendRight().straight(63);

    // The square at x = 245 is 35 units before the first arm at x = 280. Downtown comes the other
    // way and has its square at x = 476, 35 units before the arm at x = 441.
    Line uptown = map.from(-42, -7, south).spawn({16, 20}, 3);
    uptown.leftOnto(98, 42).toX(126).bendRight().straight(21).bendLeft().toX(245).square();
    uptown.toX(497).bendLeft().straight(21).bendRight().toX(735);

    Line eastern = map.from(735, 133, south).spawn({3, 20}, {3, 4});
    eastern.rightOnto(301, 42).toX(630).shiftRight(21).toX(504);
    // This line heads west, so north is a right turn here and south a left one, the reverse of the
    // western fork.
    Line southEast = eastern.fork({.leads = Way::branch, .turnSwitch = true});
    eastern.right(63).toY(91).bendRight().straight(84);
    southEast.left(63).toY(469).bendLeft().straight(63);

    Line downtown = map.from(735, 588, north).spawn({5, 25}, {3, 4});
    downtown.leftOnto(420, 21).toX(588).shiftRight(21).toX(476).square().toX(224);
    downtown.bendLeft().straight(21).bendRight().toX(-35);

    // The avenue, from both sides to the central station.
    map.place("obj_grass_01", {{360, 280}, {360, 80}, {360, 480}});
    map.road(360, 35, south).straight(1).overpass();
    map.road(360, 609, north).straight(2).overpass();
    // Placed 42 units above the start of the road at y = 35, this piece carries the avenue on
    // upwards.
    map.place("obj_road_01", 360, -7, {.turn = 90});
    map.place("obj_car_01", 356, 70, {.turn = 90});
    map.place("obj_car_03", 364, 474, {.turn = 270});
    map.place("obj_house_4", 366, 222);
    map.cluster({"obj_tree_01"}, {{314, 256}, {408, 262}});
    map.place("obj_station_01", 360, 326);
    map.place("obj_lamp_01", {{314, 366}, {406, 366}});
    map.cluster({"obj_house_9"}, {{322, 76}, {400, 76}, {322, 478}, {400, 478}});

    // The west end.
    map.place("obj_grass_01", {{50, 178}, {150, 214}, {90, 42}, {170, 340}});
    map.road(-42, 372, east).straight(2);
    // The road runs along y = 372. The car sits four units below that facing east, and the truck
    // four above it, turned by 180 to face west, so traffic keeps to the right.
    map.place("obj_car_02", 40, 376);
    map.place("obj_truck_01", 96, 368, {.turn = 180});
    map.cluster({"obj_house_7", "obj_house_5", "obj_house_9"},
                {{40, 190}, {112, 200}, {176, 214}, {226, 216}, {46, 334}, {110, 326}});
    map.place("obj_house_8", 162, 354);
    map.place("obj_house_5", 84, 60);
    map.cluster({"obj_tree_01", "obj_tree_03"},
                {{146, 60}, {172, 60}, {228, 344}, {24, 418}, {54, 422}});

    // The east end.
    map.place("obj_grass_01", {{560, 206}, {650, 180}, {540, 340}});
    map.road(756, 252, west).straight(3);
    map.place("obj_car_01", 580, 248, {.turn = 180});
    map.place("obj_car_03", 656, 256);
    map.cluster({"obj_house_9", "obj_house_9", "obj_house_5", "obj_house_7", "obj_house_8"},
                {{626, 204}, {672, 204}, {560, 214}, {492, 222}, {520, 346}});
    map.place("obj_house_5", {{604, 352}, {640, 62}});
    map.place("obj_watertower_01", 676, 366);
    map.cluster({"obj_tree_05", "obj_tree_01"}, {{548, 62}, {576, 60}, {490, 100}});

    // The parks in the south.
    map.place("obj_grass_01", {{166, 514}, {540, 470}});
    map.place("obj_lake_01", 640, 500);
    map.cluster({"obj_tree_06", "obj_tree_01"},
                {{488, 444}, {522, 478}, {236, 452}, {204, 478}, {160, 500}});
    map.place("obj_bench_01", 540, 444);

    return {.totalTrains = 60, .data = map.build()};
}

}  // namespace orvanta::levels
