#pragma once

#include "runtime/display/Clip.h"
#include "second_game/play/Battle.h"

namespace orvanta::battle {

class Navigator;
class Progress;

/// Victory and defeat, the next buttons and the ending.
class LevelEnd {
public:
    LevelEnd(Clip& document, Battle battle, Progress& progress, Navigator& navigator);

    /// The next buttons. Played from their first frame they announce the victory and wait; played
    /// on from there they lead to what follows the level.
    [[nodiscard]] Clip& nextB() { return nextB_; }
    [[nodiscard]] Clip& nextB2() { return nextB2_; }
    [[nodiscard]] bool lost() const { return defeat_.visible(); }

    /// Ends the level if the bases have decided it.
    void judge();
    /// Puts away whatever it shows.
    void hide();
    /// Readies the button that leads from the final level to the ending.
    void prepareEnding();

    /// A press on `nextB`.
    void clickF();
    /// A press on `nextB3`.
    void nextF();

private:
    void wireNextButton(Clip& button);
    void announceVictory();
    void moveOn();
    /// "Erase": takes the hover off `nextB3`.
    void zmazBF();

    Battle battle_;
    Progress& progress_;
    Navigator& navigator_;
    Clip& nextB_;
    Clip& nextB2_;
    Clip& nextB3_;
    Clip& endd_;
    Clip& defeat_;
};

}  // namespace orvanta::battle
