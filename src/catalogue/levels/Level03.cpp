// Two merges on either side of a town: keep an eye on both and slip each branch train in.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Sets up four lines in two pairs: on either side of the town, a branch with a stopping square
// runs into a main line. Each line is a chain of steps on one shared Layout, with x growing to the
// east and y to the south. Scenery goes onto the same Layout before build() turns it into the
// record's data. A merge names no partner, so the numbers of both lines in a pair must agree.
LevelRecord level03() {
    Layout map;

    Line westBranch = map.from(469, -42, west).spawn({11, 15}, {2, 4});
    westBranch.leftOnto(336, 42).toY(35).bendRight().straight(84).square();
    // The branch must end on its main line, facing the same way. A bend turns 45 degrees, going 42
    // ahead and 21 aside, and a diagonal straight counts along both axes: (336, 35) leads to (315,
    // 77), then by 84 + 42 to (189, 203), and the last bend ends at (168, 245) facing south.
    westBranch.straight(42).bendLeft().merge();

    Line westMain = map.from(-42, 252, north).spawn({7, 13}, {2, 5});
    // From x = 42 the bends and the diagonal add 42 + 63 + 21, so the southward straight lies at x
    // = 168, from y = 210 to 371. It has to contain the branch's end at y = 245.
    westMain.rightOnto(84, 42).toX(42).bendRight().straight(63).bendRight().toY(371);
    westMain.bendRight().straight(42).bendRight().toX(-63);

    Line eastBranch = map.from(147, 574, east).spawn({14, 18}, {2, 4});
    eastBranch.leftOnto(273, 42).rightOnto(448, 63).toX(357).bendLeft().straight(84).square();
    // Ends at (546, 259) facing north: 357 + 42 + 126 + 21 = 546.
    eastBranch.straight(42).bendLeft().merge();

    Line eastMain = map.from(735, 259, south).spawn({9, 17}, {2, 5});
    // The quarter turn ends at x = 693, and 42 + 84 + 21 further west gives the same x = 546.
    eastMain.rightOnto(490, 42).bendRight().straight(84).bendRight().toY(154);
    eastMain.rightOnto(91, 63).toX(735);

    // Meadows.
    map.place("obj_grass_01", {{184, 76}, {492, 84}, {384, 112}, {468, 168}, {64, 184}});
    map.place("obj_grass_01", {{340, 184}, {632, 184}, {88, 248}, {264, 260}, {452, 260}});
    map.place("obj_grass_01", {{648, 260}, {628, 320}, {396, 324}, {268, 336}, {56, 372}});
    map.place("obj_grass_01", {{660, 376}, {332, 392}, {236, 412}, {508, 428}, {428, 492}});
    map.place("obj_grass_01", {{544, 492}});

    // The high road, over both lines.
    map.road(420, 217, east).straight(1).overpass().straight(2);
    // Road pieces are 84 long, so this overpass reaches from x = 126 to 210, centred on the
    // western main line at 168.
    map.road(-42, 301, east).straight(2).overpass().straight(1).left().right().straight(1);
    map.place("obj_truck_01", 70, 305);
    map.place("obj_car_01", 262, 297, {.turn = 180});
    map.place("obj_car_02", 440, 221);
    map.place("obj_car_03", 650, 213, {.turn = 180});

    // The upper town.
    map.cluster({"obj_house_5", "obj_house_9", "obj_house_2"}, {{404, 62}, {468, 66}, {518, 68}});
    map.cluster({"obj_house_8", "obj_house_4", "obj_tree_01"},
                {{350, 122}, {428, 118}, {482, 122}});
    map.cluster({"obj_house_7", "obj_house_5", "obj_house_9"},
                {{372, 180}, {440, 182}, {502, 166}});
    map.cluster({"obj_tree_01", "obj_house_9", "obj_house_2", "obj_house_7"},
                {{316, 178}, {278, 188}, {232, 264}, {290, 258}});

    // The market and the station.
    map.cluster({"obj_house_5", "obj_box_01", "obj_barrel_01", "obj_lamp_01"},
                {{398, 260}, {460, 254}, {452, 284}, {488, 250}});
    map.cluster({"obj_house_5", "obj_house_9", "obj_house_8"},
                {{246, 342}, {310, 346}, {376, 330}});
    map.place("obj_station_01", 330, 406);
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{218, 404}, {248, 400}});

    // The suburb beyond the east line.
    map.place("obj_cover_01", 664, 91);
    map.place("obj_watertower_01", 590, 56);
    map.cluster({"obj_house_2", "obj_house_8", "obj_house_5", "obj_house_6"},
                {{600, 174}, {666, 180}, {622, 260}, {660, 324}});
    map.cluster({"obj_tree_01", "obj_tree_04", "obj_tree_03"},
                {{682, 260}, {604, 320}, {640, 378}, {668, 392}});

    // Woods, a farm and two pastures outside the town.
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{134, 60}, {160, 74}, {184, 56}, {208, 74}, {234, 60}, {186, 100}});
    map.cluster({"obj_tree_01", "obj_tree_02", "obj_tree_05"},
                {{30, 352}, {56, 342}, {82, 356}, {44, 390}, {72, 394}});
    map.place("obj_field_01", 196, 488);
    map.place("obj_house_3", 384, 498);
    map.place("obj_straw_01", 440, 506);
    map.herd(88, 205);
    map.herd(535, 446);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
