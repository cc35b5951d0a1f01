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
    sphinx.leftOnto(287, 42).toY(392).bendRight().square({.turnSwitch = true});
    sphinx.toX(434).bendRight().toX(490).bendRight().toX(658).bendLeft().toX(735);

    Line pyramid = map.from(168, 574, west).spawn({13, 20}, {3, 4});
    pyramid.rightOnto(35, 42).toY(364).bendRight().toX(77).square().toX(161).bendRight();
    pyramid.bendRight().toX(392).bendRight().toY(567);

    Line ferry = map.from(301, -42, east).spawn({14, 16}, {3, 4});
    ferry.rightOnto(434, 42).leftOnto(63, 42).rightOnto(630, 42).toY(196);
    ferry.square({.turnSwitch = true}).toY(448).bendRight().straight(21).bendLeft().toY(567);

    // The green banks and their village.
    map.place("obj_grass_01", {{160, 80}, {256, 78}, {352, 78}, {342, 158}});
    map.place("obj_field_01", 166, 72);
    map.cluster({"obj_house_2", "obj_tree_07", "obj_house_2"}, {{262, 78}, {312, 78}, {362, 80}});

    // The river, with a bridge for each line that comes from the north.
    map.river(42, 126, west, 1);
    map.river(98, 126, east, 4);
    map.river(658, 126, east, 1);
    map.place("obj_bridge_01", {{70, 126}, {630, 126}}, {.turn = 90});
    map.cluster({"obj_tree_07"},
                {{26, 84}, {28, 170}, {120, 166}, {680, 82}, {680, 170}, {580, 164}});
    map.place("obj_tree_07", {{308, 162}, {342, 172}, {376, 160}}, {.mirror = true});

    // The desert beyond. The dunes lie behind the monuments, so that one sun shines, and the
    // crag that the pyramid line runs through behind them all.
    map.place("obj_tunnel_03", 35, 455, {.turn = 90});
    map.place("obj_dune_01", 158, 458);
    map.place("obj_pyramid_01", 156, 394);
    map.place("obj_dune_01", 520, 436, {.mirror = true});
    map.place("obj_sfinx_01", 520, 372);
    map.cluster({"obj_tree_07"}, {{334, 440}, {366, 456}, {340, 486}, {672, 440}, {664, 486}});

    return {.totalTrains = 34, .airplane = AirplaneKind::normal, .data = map.build()};
}

}  // namespace orvanta::levels
