// Two lines, one crossing: hold one train at its square while the other goes by.
#include "catalogue/layout/Layout.h"
#include "catalogue/levels/Levels.h"

namespace orvanta::levels {

LevelRecord level01() {
    Layout map;

    Line valley = map.from(-42, 84, south).spawn({16, 20}, {5, 7});
    valley.leftOnto(322, 42).toX(126).bendRight().bendLeft().toX(294).square();
    valley.leftOnto(525, 63).rightOnto(217, 63).toX(735);

    Line hill = map.from(630, -42, west).spawn({17, 20}, {4, 5});
    hill.leftOnto(427, 42).toY(84).bendRight().straight(21).bendLeft().toY(294).square();
    hill.toY(588);

    // The village along its street.
    map.place("obj_grass_01", {{520, 70}, {630, 62}, {545, 128}, {645, 122}});
    map.road(712, 168, west).straight(2).right().straight(2);
    map.place("obj_car_01", 610, 164, {.turn = 180});
    map.cluster({"obj_house_4", "obj_house_2", "obj_house_7", "obj_house_5"},
                {{560, 52}, {556, 122}, {620, 124}, {650, 56}});
    map.place("obj_tree_01", {{678, 122}, {464, 58}, {458, 150}});
    map.place("obj_station_01", 636, 262);

    // The fir wood.
    map.place("obj_grass_01", {{80, 220}, {185, 235}, {265, 190}});
    map.cluster({"obj_tree_02", "obj_tree_02", "obj_tree_05"}, {{40, 215},
                                                                {72, 240},
                                                                {100, 205},
                                                                {132, 244},
                                                                {165, 214},
                                                                {198, 252},
                                                                {228, 208},
                                                                {262, 172},
                                                                {284, 214},
                                                                {305, 140},
                                                                {328, 84},
                                                                {296, 70}});

    // The farm and its pasture.
    map.place("obj_grass_01", {{460, 440}, {540, 478}, {452, 488}});
    map.place("obj_field_01", 636, 476);
    map.place("obj_house_3", 650, 392);
    map.place("obj_mill_01", 586, 350);
    map.place("obj_straw_01", 588, 420);
    map.cluster({"obj_tree_04", "obj_tree_01"}, {{430, 262}, {466, 296}, {300, 470}, {322, 500}});
    map.herd(455, 440);

    return {.totalTrains = 6, .data = map.build()};
}

}  // namespace orvanta::levels
