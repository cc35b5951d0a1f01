// A diamond of diagonals: who wins the near corner may still meet an oncoming train at the far one.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level25() {
    Layout map;

    Line fromTown = map.from(-42, 63, south).spawn({12, 22}, 3);
    fromTown.leftOnto(175, 42).toX(77).bendRight().toX(161).square({.turnSwitch = true});
    fromTown.toX(392).bendLeft().toX(476).bendRight().bendRight().toY(567);

    Line fromTrail = map.from(-49, 574, east).spawn({10, 15}, 3);
    fromTrail.leftOnto(56, 42).toY(448).bendRight().toX(161).square();
    fromTrail.toX(392).bendLeft().toY(-35);

    Line fromDunes = map.from(735, 504, north).spawn({12, 18}, 3);
    fromDunes.leftOnto(385, 42).toX(623).bendRight().toX(539).square({.turnSwitch = true});
    fromDunes.toX(308).bendRight().toY(-35);

    Line fromMesas = map.from(539, -42, east).spawn({15, 22}, 3);
    fromMesas.rightOnto(644, 42).toY(112).bendRight().toX(539).square({.turnSwitch = true});
    fromMesas.toX(308).bendLeft().toY(567);

    // The frontier town, with its tank beside the line.
    map.place("obj_westcity_01", 140, 100);
    map.place("obj_watertower_01", 226, 180);
    map.place("obj_barrel_01", 188, 186);

    // The camp inside the diamond.
    map.place("obj_camp_01", 350, 268);
    map.cluster({"obj_cactus_03", "obj_cactus_02"}, {{336, 356}, {364, 346}});

    // The wagon trail in the west, where the line from the south comes out of the crag.
    map.place("obj_tunnel_03", 56, 496, {.turn = 90});
    map.place("obj_west_02", 176, 466);
    map.cluster({"obj_cactus_01", "obj_cactus_02"}, {{208, 380}, {238, 394}});
    map.cluster({"obj_cactus_01", "obj_cactus_02", "obj_cactus_01", "obj_cactus_03"},
                {{36, 250}, {68, 272}, {44, 316}, {98, 292}});

    // Mesas and dunes in the east.
    map.place("obj_west_01", 528, 100);
    map.cluster({"obj_cactus_01", "obj_cactus_03"}, {{488, 184}, {516, 194}});
    map.cluster({"obj_cactus_01", "obj_cactus_02", "obj_cactus_03"},
                {{660, 250}, {628, 282}, {668, 298}});
    map.place("obj_dune_01", 634, 452, {.mirror = true});
    map.cluster({"obj_cactus_01", "obj_cactus_02", "obj_cactus_03"},
                {{496, 396}, {524, 416}, {472, 426}});

    return {.totalTrains = 34, .data = map.build()};
}

}  // namespace orvanta::levels
