// Two lines join among the orchards, and a third cuts across them right after the merge.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Brings two lines together from opposite sides into one northbound track, and lets a third cross
// it a short way beyond. Each line has a square ahead of the conflict, where a train can be held.
// The first line carries the shared track onward, while the second ends at the merge. The call to
// build() comes last, because it turns the gathered track and scenery into the record's data.
LevelRecord level05() {
    Layout map;

    Line cider = map.from(-42, 301, south).spawn({18, 22}, 5);
    cider.leftOnto(462, 42).toX(84).bendLeft().straight(63).bendRight().toX(287).square();
    // left() takes only a radius, so the square decides where the curve ends: x = 287 + 63 = 350
    // and y = 357 - 63 = 294.
    cider.left(63).toY(161).bendRight().straight(21).bendRight().leftOnto(567, 63).toY(-35);

    Line perry = map.from(420, 574, east).spawn({14, 17}, 5);
    perry.leftOnto(595, 42).toY(483).bendLeft().straight(63).bendLeft().toX(413).square();
    // Mirrors the curve above: 413 - 63 = 350, again at y = 294 and facing north. Moving one
    // square without the other pulls the two curves apart.
    perry.right(63).merge();

    Line across = map.from(-63, -42, east).spawn({16, 24}, 3);
    across.rightOnto(119, 42).toY(84).bendLeft().straight(63).bendLeft().toX(294).square();
    // The crossing lies on this first straight at (350, 210), only 84 past the merge.
    across.toX(462).bendRight().straight(21).bendLeft().toX(735);

    // Meadows.
    map.place("obj_grass_01", {{196, 72}, {312, 72}, {620, 96}, {52, 128}, {256, 140}});
    map.place("obj_grass_01", {{536, 152}, {436, 156}, {648, 160}, {600, 216}, {48, 228}});
    map.place("obj_grass_01", {{152, 236}, {448, 288}, {56, 300}, {168, 304}, {608, 328}});
    map.place("obj_grass_01", {{620, 388}, {252, 424}, {456, 424}, {356, 460}, {672, 488}});
    map.place("obj_grass_01", {{244, 496}, {464, 496}});

    // The great orchard, and the lane to its cider house.
    map.row("obj_tree_04", {240, 410}, {44, 0}, 2);
    map.row("obj_tree_04", {424, 410}, {44, 0}, 2);
    map.row("obj_tree_04", {218, 456}, {44, 0}, 3);
    // The rows mirror each other about the lane at x = 354: here the nearest trees stand 48 away,
    // at 306 and 402. From row to row they shift by 22, half the spacing.
    map.row("obj_tree_04", {402, 456}, {44, 0}, 3);
    map.row("obj_tree_04", {196, 502}, {44, 0}, 3);
    map.row("obj_tree_04", {424, 502}, {44, 0}, 3);
    map.road(354, 588, north).straight(2);
    map.place("obj_house_8", 354, 408);
    map.place("obj_truck_01", 358, 484, {.turn = 270});

    // The hamlet.
    map.cluster({"obj_tree_01", "obj_tree_03"}, {{226, 58}, {214, 132}, {244, 146}, {280, 150}});
    map.cluster({"obj_house_2", "obj_house_4", "obj_house_7"}, {{186, 76}, {266, 72}, {330, 72}});

    // The upper orchard, whose crop waits by the station.
    map.row("obj_tree_04", {444, 122}, {44, 0}, 4);
    map.row("obj_tree_04", {422, 168}, {44, 0}, 4);
    map.place("obj_house_3", 652, 92);
    map.place("obj_box_01", 668, 156);
    map.place("obj_barrel_01", 628, 168);
    map.place("obj_station_01", 634, 231);

    // A mill, a field and two pastures.
    map.place("obj_mill_01", 56, 110);
    map.place("obj_field_01", 66, 398);
    map.row("obj_tree_03", {20, 210}, {0, 52}, 3);
    map.cluster({"obj_tree_01", "obj_tree_05"},
                {{430, 280}, {456, 292}, {644, 484}, {668, 462}, {682, 496}});
    map.herd(150, 255);
    map.herd(615, 345);

    return {.totalTrains = 20, .data = map.build()};
}

}  // namespace orvanta::levels
