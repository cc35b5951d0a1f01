// Nothing stops the river line. Two lines climb over it like pyramids, and a third cuts across.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level26() {
    Layout map;

    Line riverside = map.from(-63, -42, east).spawn({19, 23}, {3, 4});
    riverside.rightOnto(70, 42).leftOnto(252, 42).toX(140).shiftRight(21).shiftLeft(21).toX(280);
    riverside.shiftLeft(21).shiftRight(21).toX(420).shiftRight(21).shiftLeft(21).toX(735);

    Line sphinx = map.from(182, 574, east).spawn({18, 28}, 3);
    sphinx.leftOnto(287, 42).toY(392).bendRight().square().toX(434).bendRight().toX(490);
    sphinx.bendRight().toX(658).bendLeft().toX(735);

    Line pyramid = map.from(168, 574, west).spawn({13, 20}, {3, 4});
    pyramid.rightOnto(35, 42).toY(364).bendRight().toX(77).square().toX(161).bendRight();
    pyramid.bendRight().toX(392).bendRight().toY(567);

    Line ferry = map.from(301, -42, east).spawn({14, 16}, {3, 4});
    ferry.rightOnto(434, 42).leftOnto(63, 42).rightOnto(630, 42).toY(196).square();
    ferry.toY(448).bendRight().straight(21).bendLeft().toY(567);

    // The river, with a bridge for each line that comes from the north.
    map.river(42, 126, west, 1);
    map.river(98, 126, east, 4);
    map.river(658, 126, east, 1);
    map.place("obj_bridge_01", {{70, 126}, {630, 126}}, {.turn = 90});

    // The green banks and their village.
    map.place("obj_grass_01", {{170, 62}, {262, 60}, {350, 62}});
    map.place("obj_field_01", 172, 66);
    map.cluster({"obj_house_2", "obj_tree_07", "obj_house_7"}, {{272, 76}, {316, 80}, {362, 78}});
    map.cluster({"obj_tree_07"},
                {{28, 78}, {30, 180}, {116, 172}, {682, 78}, {676, 184}, {584, 172}});
    map.place("obj_tree_07", {{300, 172}, {342, 166}, {386, 176}}, {.mirror = true});

    // The desert beyond.
    map.place("obj_pyramid_01", 164, 378);
    map.place("obj_dune_01", 170, 478);
    map.place("obj_sfinx_01", 522, 364);
    map.place("obj_dune_01", 514, 466, {.mirror = true});
    map.cluster({"obj_tree_07"}, {{338, 440}, {368, 470}, {326, 494}, {672, 440}, {660, 494}});

    return {.totalTrains = 34, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
