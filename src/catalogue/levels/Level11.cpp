// The switch picks which of two lines to cut across, just before those two cross each other.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays one line that splits in two and a pair of lines that cross its arms, adds the scenery and
// returns both as a level record. Calls on a Line carry on from where that line stands, so the
// order in a chain is the order of the track. toX and toY name absolute stops, while bends and
// straights are relative, so a change early in a chain also moves the bends after it. Scenery has
// fixed coordinates and must be moved by hand along with a track.
LevelRecord level11() {
    Layout map;

    Line express = map.from(-42, 21, south).spawn({9, 18}, {3, 4});
    express.leftOnto(196, 42).toX(42).bendRight().straight(42).bendLeft().toX(203).square().toX(
        259);
    // Both arms set out from (259, 280). A bend goes 42 ahead and 21 aside, and a diagonal
    // straight(126) adds 126 on both axes, so the arms mirror each other and turn upright at x
    // 448, one at y 91 and the other at y 469.
    Line southern = express.fork({.leads = Way::main, .turnSwitch = true});
    express.bendLeft().straight(126).bendLeft().toY(-35);
    southern.bendRight().straight(126).bendRight().toY(567);

    Line quay = map.from(-28, -42, east).spawn({7, 14}, {2, 4});
    quay.rightOnto(154, 42).leftOnto(70, 42).toX(217).bendRight().straight(63).square();
    // This diagonal meets the upper arm at (364, 196) and the town line at (448, 280).
    quay.straight(168).bendRight().leftOnto(490, 63).toX(735);

    Line town = map.from(-42, 588, north).spawn({10, 15}, {2, 3});
    town.rightOnto(427, 42).toX(56).bendRight().straight(21).bendLeft().toX(217).bendLeft();
    // The mirror image of the quay line: it meets the lower arm at (364, 364) first, then the quay
    // line.
    town.straight(63).square().straight(189).bendRight().toX(735);

    // The harbour.
    map.place("obj_grass_01", {{650, 296}, {640, 432}});
    map.place("obj_lake_01", 664, 378);
    map.road(704, 232, west).straight(2);
    // The road runs at y 232. The turned truck keeps 4 above that and the unturned car 4 below, so
    // they use opposite lanes.
    map.place("obj_truck_01", 586, 228, {.turn = 180});
    map.place("obj_car_03", 668, 236);
    map.place("obj_house_10", 524, 254, {.mirror = true});
    map.place("obj_box_01", {{580, 264}, {528, 300}, {606, 456}});
    map.place("obj_barrel_01", {{490, 282}, {640, 462}});
    map.place("obj_house_10", 610, 306);
    map.place("obj_tower_01", 674, 290);

    // The harbour town above its station.
    map.place("obj_grass_01", {{526, 76}, {640, 72}, {650, 138}, {536, 136}});
    map.place("obj_tree_03", {{694, 70}, {474, 66}});
    map.cluster({"obj_house_5", "obj_house_8", "obj_house_9", "obj_house_7", "obj_house_9"},
                {{526, 76}, {606, 76}, {664, 74}, {496, 138}, {680, 146}});
    map.place("obj_station_01", 602, 152);
    map.place("obj_lamp_01", 540, 162);

    // Fishermen's cottages between the lines.
    map.place("obj_grass_01", {{362, 80}, {186, 146}, {70, 84}, {90, 136}, {226, 204}});
    map.cluster({"obj_tree_01", "obj_tree_05"},
                {{304, 56}, {330, 60}, {408, 62}, {128, 134}, {124, 172}, {190, 208}, {232, 146}});
    map.cluster({"obj_house_2", "obj_house_8"}, {{368, 92}, {180, 148}, {250, 206}});
    map.place("obj_mill_01", 82, 92);
    map.cluster({"obj_tree_02"}, {{20, 60}, {40, 82}, {18, 108}, {34, 142}});
    map.place("obj_house_4", 366, 272);
    map.place("obj_bench_01", 364, 322);

    // The farm above the shore.
    map.place("obj_grass_01",
              {{50, 290}, {60, 366}, {170, 346}, {236, 354}, {204, 416}, {364, 488}, {30, 506}});
    map.place("obj_house_3", 48, 282);
    map.place("obj_field_01", 62, 362);
    map.cluster({"obj_tree_01", "obj_tree_02"}, {{366, 432},
                                                 {340, 462},
                                                 {392, 464},
                                                 {310, 494},
                                                 {420, 498},
                                                 {22, 474},
                                                 {52, 490},
                                                 {82, 506}});
    map.place("obj_house_6", 364, 496);
    map.cluster({"obj_tree_03"}, {{478, 470}, {502, 494}});
    map.herd(216, 356);

    return {.totalTrains = 24, .data = map.build()};
}

}  // namespace orvanta::levels
