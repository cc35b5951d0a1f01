#pragma once

#include <optional>
#include <vector>

#include "runtime/display/Stage.h"
#include "second_game/play/Battle.h"

namespace orvanta::battle {

class LevelEnd;

/// The key that, with a mouse button held, wins the level. It does so once, and again only after
/// level 1 has been entered from the map; the arrival from the main menu uses it up as well.
class Cheat {
public:
    Cheat(Battle battle, LevelEnd& levelEnd, std::optional<int> key)
        : battle_(battle), levelEnd_(levelEnd), key_(key) {}

    /// Listens on the stage, and lets the cheat end a level again.
    void arm(Stage& stage);

    /// Ends the level as won, and offers the next button.
    void cheat();
    /// The same, but unpauses first and offers the second next button.
    void cheat2();
    /// Does nothing.
    void cheat3() {}
    /// Ends the level as won without offering a button.
    void cheat4() { endLevel(); }

private:
    void myKeyDown(int keyCode);
    /// Calls off a pending wave. Answers whether it also ended the level.
    bool endLevel();

    Battle battle_;
    LevelEnd& levelEnd_;
    std::optional<int> key_;
    std::vector<Subscription> listeners_;
    /// "Mouse": a button is held.
    bool myss_ = false;
    /// "Key": one is held, so that its repeats do not count.
    bool klv_ = false;
    bool cheatActive_ = false;
};

}  // namespace orvanta::battle
