/*
 * Takes the document from the splash through the intro to the main menu. The constructor attaches
 * scripts to the last frames of both clips, and the two `enter` methods set those clips playing,
 * so the animations themselves move the document on.
 */
#include "second_game/menus/Opening.h"

#include "second_game/Widgets.h"
#include "second_game/menus/OutsideLinks.h"

namespace orvanta::battle {

Opening::Opening(Clip& document, const BattleState& state, Sounds& sounds, OutsideLinks& links)
    : document_(document),
      state_(state),
      links_(links),
      logo_(document.child("logo")),
      intro_(document.child("intro")) {
    logo_.setHandCursor(true);
    logo_.listen(events::pointerDown, [this] { links_.openMoreGames(); });
    // The logo goes back to frame 1 before the document moves on; `enterSplash` plays it from
    // frame 2.
    logo_.setFrameScript(logo_.frameCount(), [this] {
        logo_.gotoAndStop(1);
        document_.gotoAndStop(frames::passThrough);
    });

    // Shared by a press and by the last frame. The clip is stopped first, so that a skipped intro
    // does not play on to its end and move the document again.
    const auto leaveIntro = [this] {
        intro_.stop();
        document_.gotoAndStop(frames::mainMenu);
    };
    onPress(intro_, sounds, leaveIntro);
    intro_.setFrameScript(intro_.frameCount(), leaveIntro);
}

void Opening::enterSplash() {
    logo_.gotoAndPlay(2);
    // "Area". The terrain goes by the same name, so this one can be found only on its own frame.
    document_.child("plocha").listen(events::pointerDown, {this, "more"},
                                     [this] { links_.openMoreGames(); });
}

void Opening::enterIntro() {
    // After a restart the intro is skipped.
    if (state_.restart) {
        document_.gotoAndStop(frames::mainMenu);
    } else {
        intro_.gotoAndPlay(1);
    }
}

}  // namespace orvanta::battle
