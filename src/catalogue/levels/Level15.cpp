// One line, three loops, and every train on time to hit an earlier one: share them out or hold
// them.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

// Lays a single entry line and splits it twice, so that its trains can leave by three separate
// exits. Each of the three ways runs through a loop that crosses its own track once. The handle
// line stays in use for one of the ways, while each fork hands back a new handle that keeps its
// place at the switch, so the branches can be laid later in any order. Changing a loop alters how
// long a train is away, and with it which later train it meets.
LevelRecord level15() {
    Layout map;

    // Trains come about 500 apart. The small loops are about that long and the lake loop twice
    // that.
    Line line = map.from(735, 238, north).spawn(14, 3);
    line.leftOnto(63, 42).toX(455).square().leftOnto(378, 42).toY(126);
    // Both ways start at (378, 126) heading south: lake turns right to the west, and line turns
    // left to the east.
    Line lake = line.fork({.leads = Way::main});
    line.leftOnto(287, 63);
    Line hill = line.fork({.leads = Way::branch, .turnSwitch = true});
    // Four right turns make the small loop: down x 672, back along y 504, up x 539 and out along y
    // 371, which crosses the first leg at (672, 371).
    line.rightOnto(672, 63).rightOnto(504, 63).rightOnto(539, 63).rightOnto(371, 63).toX(735);

    // Three left turns bring the track back over itself at (525, 245), where the second bend
    // ended. Running on to y 315, it also crosses the eastbound way at (525, 287) before it bends
    // off.
    hill.bendLeft().bendRight().leftOnto(658, 63).leftOnto(112, 63).leftOnto(525, 63).toY(315);
    hill.bendRight().straight(63).bendLeft().toY(567);

    lake.right(63).toX(112).bendLeft().straight(21).bendLeft().toY(413).bendLeft().straight(21);
    // Going up x 280, the line crosses its own westbound stretch at (280, 189). The square at y
    // 231 is 42 short of that.
    lake.bendLeft().leftOnto(280, 63).toY(231).square().toY(161).bendLeft().straight(21);
    lake.bendLeft().toX(-35);

    // The lake and its village.
    map.place("obj_grass_01", {{124, 250}, {200, 256}, {136, 440}, {196, 434}});
    map.place("obj_lake_01", 154, 352);
    map.cluster({"obj_house_4", "obj_house_2", "obj_house_6"}, {{156, 240}, {98, 262}, {220, 262}});
    map.cluster({"obj_tree_06", "obj_tree_01"}, {{96, 424}, {240, 424}, {200, 444}});
    map.place("obj_bench_01", 146, 446);
    map.place("obj_lamp_01", 258, 306);
    // A row takes a start, a step and a count, so these stand at x 134 and 197, just below the
    // loop's lowest stretch at y 497.
    map.row("obj_embankment_01", {134, 513}, {63, 0}, 2);

    // The station, and the woods behind it.
    map.place("obj_grass_01", {{40, 134}, {170, 134}, {300, 56}});
    map.place("obj_tree_03", {{222, 140}, {244, 150}, {98, 138}});
    map.place("obj_station_01", 162, 146);
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_01"}, {{18, 108},
                                                                {46, 116},
                                                                {72, 112},
                                                                {26, 146},
                                                                {56, 152},
                                                                {18, 186},
                                                                {272, 56},
                                                                {304, 54},
                                                                {334, 62},
                                                                {316, 92},
                                                                {336, 124},
                                                                {18, 476},
                                                                {42, 504}});

    // The mill and the farm in the small loops.
    map.place("obj_mill_01", 592, 158);
    map.place("obj_straw_01", 586, 216);
    map.cluster({"obj_tree_02"}, {{664, 100}, {688, 118}, {690, 236}, {670, 256}});
    map.cluster({"obj_tree_04"}, {{586, 470}, {624, 470}, {568, 324}, {600, 334}, {632, 328}});
    map.place("obj_house_3", 606, 422);

    // The pastures.
    map.place("obj_grass_01",
              {{458, 148}, {452, 198}, {358, 336}, {400, 346}, {354, 404}, {340, 490}});
    map.cluster({"obj_tree_01", "obj_tree_05"},
                {{500, 430}, {472, 462}, {506, 484}, {458, 502}, {320, 226}, {344, 246}});
    map.place("obj_house_8", 344, 490);
    map.herd(452, 170);
    map.herd(366, 366);

    return {.totalTrains = 12, .data = map.build()};
}

}  // namespace orvanta::levels
