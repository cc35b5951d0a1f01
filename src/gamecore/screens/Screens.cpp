#include "gamecore/screens/Screens.h"

#include <utility>

#include "gamecore/screens/AddGameScreen.h"
#include "gamecore/screens/CongratScreen.h"
#include "gamecore/screens/HighScoresScreen.h"
#include "gamecore/screens/InstructionsScreen.h"
#include "gamecore/screens/LevelClearedScreen.h"
#include "gamecore/screens/LevelFailedScreen.h"
#include "gamecore/screens/LevelStartScreen.h"
#include "gamecore/screens/OpenScreen.h"
#include "gamecore/screens/PauseScreen.h"
#include "gamecore/screens/PlayScreen.h"
#include "gamecore/screens/SelectLevelScreen.h"
#include "gamecore/screens/SubmitScoreScreen.h"
#include "runtime/Runtime.h"

namespace orvanta {

Screens::Screens(Runtime& runtime, LevelRun& level, const GFrame& frame, GameState& game,
                 GameSound& sound, MobileServices& services, WebLinks& links, PauseControl& pause)
    : context_{runtime.pictures, runtime.fonts, sound, services, links, *this, pause, game},
      stage_(runtime.stage()),
      level_(level),
      frame_(frame),
      game_(game) {
    wrapper_->setName("wrapper");
}

/// Takes down whatever is up, and ends the level with it.
void Screens::clear() {
    if (gameScreen_ == GameScreen::pause) context_.pause.pauseGame(false);
    if (playScreen_ != nullptr) {
        context_.sound.stopAmbient();
        level_.destroyLevel();
    }
    menu_ = nullptr;
    playScreen_ = nullptr;
    overlay_ = nullptr;
    wrapper_->removeChildren();
}

template <class T, class... Arguments>
void Screens::showScreen(GameScreen name, Arguments&&... arguments) {
    clear();
    gameScreen_ = name;
    menu_ = &wrapper_->addNew<T>(context_, std::forward<Arguments>(arguments)...);
}

template <class T, class... Arguments>
T& Screens::showOverlay(GameScreen name, const Arguments&... arguments) {
    closeOverlay();
    gameScreen_ = name;
    context_.sound.stopAmbient();
    playScreen_->blurPlayScreen(true);
    T& overlay = wrapper_->addNew<T>(context_, arguments...);
    overlay_ = &overlay;
    return overlay;
}

/// Back to the bare play screen.
void Screens::closeOverlay() {
    if (Overlay* overlay = std::exchange(overlay_, nullptr)) overlay->removeFromParent();
    gameScreen_ = GameScreen::play;
    playScreen_->blurPlayScreen(false);
    stage_.setFocus(playScreen_);
}

void Screens::showOpenScreen() {
    showScreen<OpenScreen>(GameScreen::open, curveData_);
    context_.sound.playMusic(MusicType::menu);
    context_.sound.scribble();
}

void Screens::showSelectLevelScreen() {
    showScreen<SelectLevelScreen>(GameScreen::selectLevel, level_.levelCount());
}

void Screens::showInstructionsScreen() {
    showScreen<InstructionsScreen>(GameScreen::instructions);
}

void Screens::showAddGameScreen() {
    showScreen<AddGameScreen>(GameScreen::addGameToSite);
}

void Screens::showHighScoresScreen() {
    showScreen<HighScoresScreen>(GameScreen::highScores, highScores);
}

void Screens::startGame(int levelId) {
    showPlayScreen();
    loadLevel(levelId);
}

void Screens::showPlayScreen() {
    clear();
    playScreen_ = &wrapper_->addNew<PlayScreen>(context_, level_, frame_);
}

void Screens::nextLevel() {
    loadLevel(level_.levelId() + 1);
}

void Screens::loadLevel(int levelId) {
    closeOverlay();
    if (level_.loadLevel(levelId)) showLevelStartScreen();
    context_.services.showADFullAd(0);
}

void Screens::showLevelStartScreen() {
    context_.sound.playMusic(MusicType::game);
    context_.sound.setVolume(1);
    showOverlay<LevelStartScreen>(GameScreen::levelStart, level_);
    playScreen_->panel().showStatusPostits(false);
}

void Screens::chooseSpeed(SpeedLevel speed) {
    game_.levelSpeed = speed;
    destroyStartScreen();
}

void Screens::destroyStartScreen() {
    closeOverlay();
    runLevel();
}

void Screens::restartLevel() {
    closeOverlay();
    level_.startLevel();
    runLevel();
}

void Screens::runLevel() {
    level_.runLevel();
    updateGUI();
}

void Screens::showLevelClearedScreen() {
    context_.services.showADFullAd(1);
    showOverlay<LevelClearedScreen>(GameScreen::levelCleared, level_);
}

void Screens::showLevelFailedScreen() {
    context_.services.showADFullAd(1);
    showOverlay<LevelFailedScreen>(GameScreen::levelFailed);
}

void Screens::showSubmitScoreScreen() {
    const auto& screen =
        showOverlay<SubmitScoreScreen>(GameScreen::submitScore, level_.isLastLevel());
    stage_.setFocus(&screen.nameField());
}

void Screens::showCongratScreen() {
    showOverlay<CongratScreen>(GameScreen::congrat);
}

void Screens::showPauseScreen() {
    showOverlay<PauseScreen>(GameScreen::pause);
    playScreen_->panel().showPaused(true);
}

void Screens::destroyPauseScreen() {
    closeOverlay();
    playScreen_->panel().showPaused(false);
}

void Screens::slideOverlay(double dt) {
    if (overlay_ != nullptr) overlay_->slide(dt);
}

void Screens::enterFrame(double dt) {
    if (menu_ != nullptr) menu_->enterFrame(dt);
}

void Screens::updateGUI() {
    playScreen_->panel().updateGUI();
}

}  // namespace orvanta
