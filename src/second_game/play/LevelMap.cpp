/*
 * Draws the level map and turns presses on its stops into calls to the navigator. The stops get
 * their numbers and handlers once, in the constructor. Their look is drawn from the progress when
 * the map is shown, so a level opened meanwhile appears the next time.
 */
#include "second_game/play/LevelMap.h"

#include <string>

#include "second_game/Timeline.h"
#include "second_game/Widgets.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/play/Navigator.h"
#include "second_game/play/Progress.h"

namespace orvanta::battle {

LevelMap::LevelMap(Clip& document, const Progress& progress, Navigator& navigator, Sounds& sounds,
                   FontLibrary& fonts)
    : progress_(progress), mapa_(document.child("mapa")), hranice_(mapa_.child("hranice")) {
    hranice_.setFrameCount(levelCount);
    for (int level = 1; level <= levelCount; ++level) {
        addLabel(stop(level).child("number"), fonts, 22, 0x2F3542).setText(std::to_string(level));
        onPress(stop(level), sounds, [&navigator, level] { navigator.enterLevel(level); });
    }
}

void LevelMap::show() {
    mapa_.setVisible(true);
    hranice_.gotoAndStop(progress_.celkovyLevel());
    activeM();
}

void LevelMap::activeM() {
    const int highest = progress_.celkovyLevel();
    for (int level = 1; level <= levelCount; ++level) {
        // With 5 as the highest open level, 1 to 4 are won, 5 is open and 6 onwards are locked and
        // deaf to the pointer.
        stop(level).gotoAndStop(level < highest ? "won" : level == highest ? "open" : "locked");
        stop(level).setPointerEnabled(level <= highest);
    }
    hranice_.setPosition(stop(highest).position());
}

void LevelMap::mapaSet(int level) {
    // Past finalLevel the map keeps the frame it had.
    if (level > finalLevel) return;
    mapa_.gotoAndStop(static_cast<int>(levelSetup(level).terrain));
}

Clip& LevelMap::stop(int level) const {
    return mapa_.child("level" + std::to_string(level));
}

}  // namespace orvanta::battle
