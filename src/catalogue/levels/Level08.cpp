// One track over the pass serves both ways, and a third line cuts across it: take turns.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level08() {
    Layout map;

    Line eastward = map.from(-42, 49, south).spawn({14, 18}, {2, 5});
    eastward.leftOnto(217, 42).toX(161).bendRight().straight(21).square().straight(21);
    eastward.bendLeft().toX(413).bendLeft().straight(42).bendRight().toX(735);

    // Westward trains join the single track at one end and are turned off it at the other.
    Line westward = map.from(735, 336, south).spawn({13, 25}, {3, 4});
    westward.rightOnto(469, 42).toX(623).bendRight().straight(105).square().straight(21);
    westward.bendLeft().merge({.leads = Way::main, .hidden = true});
    Line descent = map.from(161, 567, north).toY(427).bendRight().straight(63).bendRight();
    descent.merge({.leads = Way::branch, .hidden = true});

    Line summit = map.from(238, -42, east).spawn({22, 28}, {3, 4});
    summit.rightOnto(371, 42).toY(140).shiftRight(21).toY(371);
    summit.bendRight().straight(21).bendLeft().toY(567);

    // Meadows.
    map.place("obj_grass_01", {{272, 196}, {428, 208}, {648, 272}, {552, 300}, {644, 344}});
    map.place("obj_grass_01", {{96, 380}, {16, 408}, {420, 408}, {640, 408}, {84, 444}});
    map.place("obj_grass_01", {{480, 448}, {372, 472}, {24, 492}, {84, 504}, {540, 504}});
    map.place("obj_grass_01", {{432, 512}});

    // The peaks on either side of the pass.
    map.place("obj_mount_01", {{90, 106}, {236, 124}});
    map.place("obj_mount_01", {{630, 104}, {496, 124}}, {.mirror = true});
    map.cluster({"obj_tree_02"},
                {{270, 216}, {294, 228}, {318, 244}, {384, 244}, {406, 226}, {432, 218}});
    map.place("obj_tunnel_01", 632, 217);

    // The waterfall and its brook, through the firs.
    map.river(78, 336, south, 2);
    map.place("obj_mount_02", 92, 296);
    map.cluster({"obj_tree_02"}, {{18, 384},
                                  {38, 404},
                                  {18, 440},
                                  {40, 466},
                                  {20, 498},
                                  {122, 388},
                                  {126, 440},
                                  {122, 496}});
    map.cluster(
        {"obj_tree_02", "obj_tree_05", "obj_tree_02"},
        {{268, 368}, {294, 352}, {316, 366}, {240, 400}, {214, 424}, {266, 414}, {200, 490}});
    map.place("obj_wood_01", 246, 484);

    // The hamlet below the pass, and its alp.
    map.cluster({"obj_house_6", "obj_house_4", "obj_house_6", "obj_house_8"},
                {{552, 306}, {618, 304}, {668, 356}, {614, 390}});
    map.row("obj_embankment_01", {664, 485}, {63, 0}, 2);
    map.place("obj_house_6", 530, 486, {.mirror = true});
    map.place("obj_straw_01", 472, 504);
    map.herd(402, 440);

    return {.totalTrains = 8, .data = map.build()};
}

}  // namespace orvanta::levels
