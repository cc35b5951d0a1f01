/*
 * Joins the parts of the map and sets the order in which a level is put up and cleared away.
 * assemble() draws track, markers and notes but adds no cows or aircraft, though clear() removes
 * those as well.
 */
#include "gamecore/map/LevelMap.h"

#include "runtime/Runtime.h"

namespace orvanta {

// Members are built in the order the struct declares them. The layers come first because the other
// parts are handed references to them, and signs and marks precede the squares and herds that use
// them.
LevelMap::LevelMap(Runtime& runtime, Common& com, const GFrame& frame, const Traffic& traffic,
                   GameState& game, GameSound& sound)
    : layers(runtime.pictures),
      blocks(layers, runtime.pictures, com),
      signs(layers, runtime.pictures, com),
      squares(layers.markerLayer, signs, com, traffic, game, sound),
      trains(layers, runtime.pictures),
      smoke(layers.particleLayer, runtime.pictures, runtime.random),
      marks(layers.inkEffectLayer, runtime.pictures, frame, runtime.random),
      herds(layers, runtime.pictures, frame, runtime.random, game, sound, marks),
      flyOver(layers.planeLayer, runtime.pictures, frame, runtime.random, sound),
      notes(layers.tutorialLayer, runtime.pictures, runtime.fonts) {}

void LevelMap::assemble(LevelLayout& layout, int levelId) {
    blocks.buildTrack(layout.blocks);
    // The squares keep hold of these markers, so the layout must outlive them on the map.
    squares.addMarkers(layout.markers);
    notes.showTutorial(levelId);
}

void LevelMap::resetParticles() {
    smoke.resetParticles();
    marks.resetEffects();
}

void LevelMap::clear() {
    blocks.removeLevelBlocks();
    squares.removeMarkers();
    herds.removeCows();
    flyOver.removeAirplane();
    resetParticles();
    notes.hideTutorial();
}

}  // namespace orvanta
