/*
 * Wires the game together: each scripted frame hands control to the object that runs its screen.
 * These objects share one state and one set of sounds, and take the document itself to work on.
 */
#include "second_game/BattleRoot.h"

#include <utility>

namespace orvanta::battle {

// Members are made in the order of their declaration. The clip is filled while the preloader's
// arguments are evaluated, so the opening, the menu and the play screen, made later, get a filled
// clip.
BattleRoot::BattleRoot(Runtime& runtime, BattleSettings settings)
    : settings_(std::move(settings)),
      sounds_(runtime.mixer),
      links_(settings_, runtime.links, runtime.platform.log),
      tracker_(std::make_unique<LogUsageTracker>(runtime.platform.log)),
      preloader_(filledFrom(runtime.pictures), runtime.platform.assets, sounds_, links_),
      opening_(*this, state_, sounds_, links_),
      mainMenu_(*this, state_, sounds_, links_),
      playScreen_(*this, runtime, state_, sounds_, settings_.cheatKey) {
    setFrameCount(frames::comeBack);
    setFrameScript(frames::preloader, [this, &stage = runtime.stage()] {
        tracker_->reportStart(settings_.trackingId);
        state_.restart = false;
        preloader_.enter(stage);
        stage.setContextMenu(links_.contextMenu());
    });
    setFrameScript(frames::splash, [this] { opening_.enterSplash(); });
    setFrameScript(frames::passThrough, [this] { gotoAndStop(frames::intro); });
    setFrameScript(frames::intro, [this] { opening_.enterIntro(); });
    setFrameScript(frames::mainMenu, [this] { mainMenu_.enter(); });
    for (int level = 1; level <= levelCount; ++level) {
        setFrameScript(frameOfLevel(level), [this, level] { playScreen_.enterFrameOf(level); });
    }
    // Another screen sets myFrame before coming here; the target is read on arrival.
    setFrameScript(frames::comeBack, [this] { gotoAndStop(state_.myFrame); });
}

Clip& BattleRoot::filledFrom(PictureLibrary& pictures) {
    pictures.fill(*this, "BattleRoot");
    return *this;
}

}  // namespace orvanta::battle
