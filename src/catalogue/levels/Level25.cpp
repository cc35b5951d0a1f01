// A diamond of diagonals: who wins the near corner may still meet an oncoming train at the far one.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level25() {
    Layout map;

    Line fromTown = map.from(-42, 63, south).spawn({12, 22}, 3);
    fromTown.leftOnto(175, 42).toX(77).bendRight().toX(161).square();
    fromTown.toX(392).bendLeft().toX(476).bendRight().bendRight().toY(567);

    Line fromTrail = map.from(-49, 574, east).spawn({10, 15}, 3);
    fromTrail.leftOnto(56, 42).toY(448).bendRight().toX(161).square();
    fromTrail.toX(392).bendLeft().toY(-35);

    Line fromDunes = map.from(735, 504, north).spawn({12, 18}, 3);
    fromDunes.leftOnto(385, 42).toX(623).bendRight().toX(539).square();
    fromDunes.toX(308).bendRight().toY(-35);

    Line fromMesas = map.from(539, -42, east).spawn({15, 22}, 3);
    fromMesas.rightOnto(644, 42).toY(112).bendRight().toX(539).square();
    fromMesas.toX(308).bendLeft().toY(567);

    // The frontier town, with its tank beside the line.
    map.place("obj_westcity_01", 140, 102);
    map.place("obj_watertower_01", 232, 174);
    map.place("obj_barrel_01", 186, 184);

    // The camp inside the diamond.
    map.place("obj_camp_01", 350, 268);
    map.place("obj_cactus_03", 334, 352);
    map.place("obj_cactus_02", 368, 346);

    // The wagon trail in the west.
    map.place("obj_west_02", 62, 278, {.mirror = true});
    map.place("obj_cactus_01", {{26, 372}, {112, 448}});
    map.place("obj_cactus_03", 22, 490);
    map.place("obj_dune_01", 186, 476);
    map.cluster({"obj_cactus_01", "obj_cactus_02", "obj_cactus_03"},
                {{214, 384}, {184, 402}, {250, 410}});

    // Mesas and dunes in the east.
    map.place("obj_west_01", 528, 98);
    map.cluster({"obj_cactus_01", "obj_cactus_03"}, {{486, 182}, {520, 186}});
    map.place("obj_dune_01", 654, 288, {.mirror = true});
    map.cluster({"obj_cactus_01", "obj_cactus_02"}, {{676, 190}, {650, 222}});
    map.place("obj_west_01", 640, 466, {.mirror = true});
    map.cluster({"obj_cactus_01", "obj_cactus_02", "obj_cactus_03"},
                {{492, 400}, {526, 420}, {466, 430}});
    map.place("obj_cactus_02", 356, 500);

    return {.totalTrains = 34, .data = map.build()};
}

}  // namespace orvanta::levels
