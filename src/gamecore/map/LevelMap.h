#pragma once

#include "gamecore/map/ControlSquares.h"
#include "gamecore/map/FlyOver.h"
#include "gamecore/map/Herds.h"
#include "gamecore/map/InkMarks.h"
#include "gamecore/map/LevelBlocks.h"
#include "gamecore/map/MapLayers.h"
#include "gamecore/map/Notes.h"
#include "gamecore/map/Signs.h"
#include "gamecore/map/Smoke.h"
#include "gamecore/map/TrainPictures.h"

namespace orvanta {

class Runtime;

/// The sheet of paper and everything on it. One map serves every level in turn.
struct LevelMap {
    LevelMap(Runtime& runtime, Common& com, const GFrame& frame, const Traffic& traffic,
             GameState& game, GameSound& sound);

    /// Draws a level onto the empty map and builds its track network.
    void assemble(LevelLayout& layout, int levelId);
    /// Wipes off the smoke and the marks of a run.
    void resetParticles();
    /// Wipes off everything but the trains, which go when their traffic does.
    void clear();

    MapLayers layers;
    LevelBlocks blocks;
    Signs signs;
    ControlSquares squares;
    TrainPictures trains;
    Smoke smoke;
    InkMarks marks;
    Herds herds;
    FlyOver flyOver;
    Notes notes;
};

}  // namespace orvanta
