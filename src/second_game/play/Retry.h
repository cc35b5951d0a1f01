#pragma once

#include "runtime/display/Clip.h"
#include "second_game/play/Battle.h"

namespace orvanta::battle {

class LevelEnd;
class LevelMap;

/// The retry button. Every level that has been entered leaves a handler on it, and a press runs
/// them all; only the one of the level on show starts it over.
class Retry {
public:
    Retry(Clip& document, Battle battle, LevelEnd& levelEnd, LevelMap& map);

    /// Adds the level's handler, unless the button has it already.
    void addRetryF(int level);
    void restart(int level);
    /// Calls off a retry whose button is still turning.
    void cancel() { retryB_.gotoAndStop(1); }

private:
    void writeRow(int level);
    void bringBasesBack();

    Clip& document_;
    Battle battle_;
    LevelMap& map_;
    Clip& retryB_;
};

}  // namespace orvanta::battle
