#pragma once

#include "catalogue/LevelRecord.h"
#include "catalogue/layout/Layout.h"

/// Levels for tests, so that none depends on the layout of a real one.
/// Their lines run along y = 280.
namespace orvanta::small {

using namespace levels;

/// A train stands at the left and leaves on the right, past a square at x = 280.
inline LevelRecord oneLine(SpeedSetting square = SpeedSetting::norm) {
    Layout map;
    map.from(-7, 280, east).toX(0).train({.vehicles = 3}).toX(280).square(square).toX(420);
    return {.totalTrains = 1, .data = map.build()};
}

/// Two trains face each other on one line.
inline LevelRecord headOn() {
    Layout map;
    map.from(-7, 280, east).toX(0).train({.vehicles = 2}).toX(280);
    map.from(567, 280, west).toX(560).train({.vehicles = 2}).toX(280);
    return {.totalTrains = 2, .data = map.build()};
}

/// A train comes to a switch at x = 210, which leads straight on or down to y = 322.
inline LevelRecord fork() {
    Layout map;
    Line line = map.from(-7, 280, east).toX(0).train({.vehicles = 3});
    Line branch = line.toX(210).fork({.leads = Way::main});
    line.toX(560);
    branch.bendRight().bendLeft().toX(560);
    return {.totalTrains = 1, .data = map.build()};
}

}  // namespace orvanta::small
