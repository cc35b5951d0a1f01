#pragma once

#include "runtime/display/Clip.h"
#include "runtime/text/TextField.h"
#include "second_game/play/Battle.h"

namespace orvanta::battle {

class LevelEnd;
class Retry;

/// Sets a level up from its row of the level table and its layout, and leaves it paused.
class LevelLoader {
public:
    LevelLoader(Clip& document, Battle battle, LevelEnd& levelEnd, Retry& retry,
                FontLibrary& fonts);

    void setUp(int level);

private:
    void writeRow(int level);
    void dismissEarlierAnimals(int level);

    Battle battle_;
    LevelEnd& levelEnd_;
    Retry& retry_;
    /// "Level of the game": its label, on `lista` ("bar").
    TextField& levelHry_;
};

}  // namespace orvanta::battle
