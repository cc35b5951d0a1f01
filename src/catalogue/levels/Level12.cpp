// Three lines fan in across a main line that never stops, and two of them share the way out.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Draws a main line from the lower left to the right edge, then three lines that each cross it
// once, and returns them with the scenery as a level record. The main line has no square() in its
// chain, while the other three have one shortly before their crossing. The crossings are declared
// nowhere: they arise where the coordinates of two chains meet, so shifting one line moves the
// crossing but leaves the square of the other line where it was. The same holds for the junction
// near the end.
LevelRecord level12() {
    Layout map;

    Line trunk = map.from(-63, 574, east).spawn({12, 18}, {3, 4});
    // Follows x 210 upward until y 315, then climbs diagonally from (231, 273) to (315, 189) and
    // levels out at y 168. The other lines meet it on these three stretches, one on each.
    trunk.leftOnto(98, 42)
        .right(42)
        .leftOnto(210, 63)
        .toY(315)
        .bendRight()
        .straight(84)
        .bendRight();
    trunk.toX(735);

    Line valley = map.from(203, -42, east).spawn({14, 20}, {3, 4});
    // The square at y 126 lies 42 ahead of the crossing with the main line at (504, 168), and
    // toY(231) carries the track clear of it before the bend.
    valley.rightOnto(371, 42).leftOnto(70, 42).rightOnto(504, 42).toY(126).square().toY(231);
    valley.bendLeft().straight(63).bendLeft().toX(735);

    Line westLogs = map.from(-42, 168, south).spawn({22, 26}, 2);
    // After the first pair of bends the line runs at y 357, since 294 + 21 + 21 + 21 = 357. It
    // crosses the upright part of the main line at (210, 357), again 42 past its square.
    westLogs.leftOnto(294, 42).toX(35).bendRight().straight(21).bendLeft().toX(168).square();
    westLogs.toX(287).bendRight().straight(21).bendLeft().toX(504).bendRight().straight(21);
    westLogs.bendRight().toY(567);

    Line northLogs = map.from(-7, -42, east).spawn({25, 30}, 2);
    // The diagonal starts at (147, 105), and 105 further on both axes puts the square at (252,
    // 210). The main line is crossed at (273, 231).
    northLogs.rightOnto(126, 42).toY(63).bendLeft().straight(105).square().straight(189);
    // merge() is given no line to join, so the track has to end exactly on one. The diagonal stops
    // at (441, 399) and the bend ends at (483, 420), on the level stretch of westLogs, 21 before
    // that line bends away.
    northLogs.bendLeft().merge();

    // The forest, with the woodcutter's chalet.
    map.place("obj_grass_01", {{46, 84}, {60, 150}, {80, 214}, {150, 256}});
    map.cluster({"obj_tree_02"}, {{20, 56},
                                  {48, 64},
                                  {80, 56},
                                  {32, 94},
                                  {66, 98},
                                  {98, 100},
                                  {18, 130},
                                  {50, 134},
                                  {86, 140},
                                  {122, 146},
                                  {30, 172},
                                  {66, 176},
                                  {104, 182},
                                  {148, 184},
                                  {18, 212},
                                  {50, 218},
                                  {84, 228}});
    map.place("obj_house_6", 146, 246);
    map.place("obj_wood_01", 156, 298);

    // The mountains along the main line.
    map.place("obj_grass_01", 400, 118);
    map.place("obj_mount_02", 278, 86);
    map.cluster({"obj_tree_05", "obj_tree_02"}, {{372, 114}, {394, 130}, {420, 116}, {446, 128}});
    map.place("obj_mount_01", 634, 86);

    // The clearings.
    map.place("obj_grass_01", {{390, 240}, {424, 278}, {596, 246}, {664, 270}, {310, 466}});
    map.cluster({"obj_tree_02"}, {{690, 222}, {694, 268}, {676, 296}});
    // Sits on the valley line, which leaves at y 357.
    map.place("obj_tunnel_01", 684, 357);
    map.herd(416, 246);
    map.herd(586, 250);
    map.herd(316, 440);

    // The sawmill at the junction.
    map.road(760, 432, west).straight(2);
    map.place("obj_truck_01", 650, 436);
    map.place("obj_watertower_01", 488, 322);
    map.place("obj_house_8", 524, 372);
    map.place("obj_wood_01", {{590, 396}, {586, 432}, {470, 458}, {500, 482}});

    // The woods in the south.
    map.place("obj_grass_01", {{660, 498}, {54, 412}});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"}, {{614, 486},
                                                                {640, 474},
                                                                {686, 478},
                                                                {628, 508},
                                                                {664, 504},
                                                                {20, 344},
                                                                {48, 364},
                                                                {20, 388},
                                                                {82, 394},
                                                                {50, 412},
                                                                {114, 412},
                                                                {22, 436},
                                                                {82, 440},
                                                                {48, 466}});

    return {.totalTrains = 24, .data = map.build()};
}

}  // namespace orvanta::levels
