/*
 * Joins the parts of the game and decides what each tick does. Input, focus and timer events
 * arrive through callbacks and are passed on to the level and the screens. `appFocus_` gates
 * nearly all of it: without the focus trains, spawning and animation stand still, though the frame
 * clock may go on. Pausing is separate and goes through the frame, whose pause callback brings in
 * or removes the pause screen.
 */
#include "gamecore/Orvanta.h"

#include <utility>

#include "gamecore/GameArea.h"
#include "gamecore/screens/FocusLostSheet.h"
#include "runtime/Runtime.h"

namespace orvanta {

namespace {

/// Draws a pointer of the game's own, for a platform that shows none.
constexpr bool customCursor = false;

constexpr double focusFadeSeconds = 0.3;

}  // namespace

// The callbacks capture `this` while later members do not exist yet: those of `level_` use
// `screens_`, which is built after it. None may be called before the constructor has finished.
Orvanta::Orvanta(Runtime& runtime, MobileServices& services, AddGameAddresses addresses)
    : runtime_(runtime),
      com_(runtime.pictures, &runtime.platform.log),
      frame_(runtime.stage(), runtime.platform.clock, frameCallbacks(), physicsFrameRate),
      gsound_(runtime.mixer, runtime.timers, runtime.platform.clock),
      sound_(gsound_, frame_, runtime.random),
      links_(runtime.links, runtime.platform.log, std::move(addresses)),
      level_(runtime, com_, frame_, game_, sound_,
             {.cleared = [this] { screens_.showLevelClearedScreen(); },
              .failed = [this] { screens_.showLevelFailedScreen(); }}),
      screens_(runtime, level_, frame_, game_, sound_, services, links_, *this),
      input_(runtime.stage(), inputCallbacks()) {}

FrameCallbacks Orvanta::frameCallbacks() {
    return {.enterFrame = [this](double dt) { enterFrame(dt); },
            .fixFrame = [this](double step) { fixFrame(step); },
            .pause = [this](bool paused) { pauseEvent(paused); }};
}

InputCallbacks Orvanta::inputCallbacks() {
    // Leaving the stage is passed on as a move to no position, which hides the pointer.
    return {.mouseMove = [this](const PointerEvent& event) { moveCursor(event.stage); },
            .mouseLeave = [this](const Event& /*event*/) { moveCursor(std::nullopt); },
            .keyDown = [this](const KeyEvent& event) { keyDown(event); }};
}

void Orvanta::begin() {
    // The flag starts out false, and `enterFrame` would do nothing until an activate event came.
    appFocus_ = true;
    continueGame();
}

void Orvanta::continueGame() {
    deactivation_ = runtime_.stage().subscribe(events::deactivate, [this] { appLostFocus(); });
    activation_ = runtime_.stage().subscribe(events::activate, [this] { appGotFocus(); });
    frame_.addPermanentFrame([this](double dt) { permanentFrame(dt); });

    // The order of adding is the drawing order: the focus layer covers the screens, and the cursor
    // lies above both. The cursor takes no pointer events, or it would catch the clicks meant for
    // what is under it.
    addChild(screens_.wrapper());
    addChild(focusLostLayer_).setName("focusLostLayer");
    if constexpr (customCursor) {
        cursor_ = runtime_.pictures.create("MouseCursor");
        addChild(cursor_).setPointerEnabled(false);
    }
    screens_.showOpenScreen();

    // Trains move only with the focus, so without it none may come in on top of those standing.
    frame_.addTimer(
        Spawner::period,
        [this] {
            // The timer's own period serves as the elapsed time, as the call comes once per
            // period.
            if (appFocus_) level_.spawnFrame(Spawner::period);
        },
        FrameTimers::endless);
    frame_.addTimer(
        Herds::hitPeriod, [this] { level_.cowHitFrame(); }, FrameTimers::endless);
}

void Orvanta::permanentFrame(double dt) {
    // Losing the focus is one way to pause, so that post-it comes in even without it.
    if (appFocus_ || gameScreen() == GameScreen::pause) screens_.slideOverlay(dt);
    // The sheet is taken away here, in the first tick after the focus returns, and not in
    // `appGotFocus`.
    if (appFocus_) focusLostLayer_->removeChildren();
}

void Orvanta::fixFrame(double step) {
    // Counted before the test, so the steps go on without the focus.
    ++steps_;
    if (appFocus_) level_.fixFrame(step);
}

// The clear is checked last, so the pictures and the display already show the final state when the
// ending overlay comes in.
void Orvanta::enterFrame(double dt) {
    if (!appFocus_) return;
    level_.animate(dt);
    screens_.enterFrame(dt);
    if (com_.isRunningLevel()) screens_.updateGUI();
    level_.checkCleared();
}

void Orvanta::pauseGame(bool paused) {
    // A pause can begin only on the play screen, but can be ended from whatever screen is up while
    // the frame is paused. Other calls are ignored.
    if (!isPaused() && gameScreen() != GameScreen::play) return;
    frame_.pause(paused);
    com_.runningLevel = !paused;
    // Resuming starts the background noise from its beginning.
    if (!paused) sound_.playAmbient();
    sound_.setVolume(paused ? 0 : 1);
}

void Orvanta::pauseEvent(bool paused) {
    if (paused) {
        screens_.showPauseScreen();
    } else {
        screens_.destroyPauseScreen();
    }
}

// The exchange makes a repeated deactivate event harmless. During play the loss becomes a normal
// pause; if the pause screen is already up, nothing more is needed. On other screens the music
// fades and a sheet covers the screen.
void Orvanta::appLostFocus() {
    if (!std::exchange(appFocus_, false)) return;
    if (gameScreen() == GameScreen::play) {
        pauseGame(true);
    } else if (gameScreen() != GameScreen::pause) {
        gsound_.fadeMusic(FadeDirection::out, focusFadeSeconds);
        focusLostLayer_->addChild(getFocusLost());
    }
}

std::shared_ptr<Container> Orvanta::getFocusLost() const {
    return std::make_shared<FocusLostSheet>(runtime_.fonts);
}

// A level that the loss paused stays paused until the player resumes it.
void Orvanta::appGotFocus() {
    // The exchange answers the old value, so an activate event without a preceding loss starts no
    // fade.
    if (std::exchange(appFocus_, true)) return;
    gsound_.fadeMusic(FadeDirection::in, focusFadeSeconds);
}

void Orvanta::keyDown(const KeyEvent& event) {
    // Escape both pauses and resumes. Between a crash and the failure it does nothing.
    if (appFocus_ && event.keyCode == keys::escape && !game_.menuDisabled) pauseGame(!isPaused());
}

void Orvanta::moveCursor(std::optional<Vec2> position) {
    // Without a custom cursor there is no clip, and moves are ignored.
    if (!cursor_) return;
    cursor_->setVisible(position.has_value());
    if (position) cursor_->setPosition(*position);
}

}  // namespace orvanta
