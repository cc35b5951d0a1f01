#pragma once

#include <memory>

#include "gamecore/LevelRun.h"
#include "gamecore/screens/CurveData.h"
#include "gamecore/screens/HighScores.h"
#include "gamecore/screens/ScreenContext.h"

namespace orvanta {

class Overlay;
class PlayScreen;
class Screen;
class Stage;

/// Which screen is up, and every move from one to another. A full screen replaces everything; an
/// overlay lies above the play screen, one at a time.
class Screens final : public ScreenFlow {
public:
    Screens(Runtime& runtime, LevelRun& level, const GFrame& frame, GameState& game,
            GameSound& sound, MobileServices& services, WebLinks& links, PauseControl& pause);

    /// Holds the screen and its overlay.
    [[nodiscard]] const std::shared_ptr<Container>& wrapper() const { return wrapper_; }
    [[nodiscard]] GameScreen gameScreen() const override { return gameScreen_; }

    void showOpenScreen() override;
    void showSelectLevelScreen() override;
    void showInstructionsScreen() override;
    void showAddGameScreen();
    void showHighScoresScreen();
    void startGame(int levelId) override;

    void chooseSpeed(SpeedLevel speed) override;
    void restartLevel() override;
    void nextLevel() override;
    void showSubmitScoreScreen() override;
    void showCongratScreen() override;
    void showLevelClearedScreen();
    void showLevelFailedScreen();
    /// Only the frame loop's change of state may call these.
    void showPauseScreen();
    void destroyPauseScreen();

    /// Moves the overlay's post-it on its way in, by real time.
    void slideOverlay(double dt);
    void enterFrame(double dt);
    /// Refreshes the play screen's status post-its.
    void updateGUI();

    HighScores highScores;

private:
    void clear();
    template <class T, class... Arguments>
    void showScreen(GameScreen name, Arguments&&... arguments);
    template <class T, class... Arguments>
    T& showOverlay(GameScreen name, const Arguments&... arguments);
    void closeOverlay();
    void showPlayScreen();
    void loadLevel(int levelId);
    void showLevelStartScreen();
    void destroyStartScreen();
    void runLevel();

    ScreenContext context_;
    Stage& stage_;
    LevelRun& level_;
    const GFrame& frame_;
    GameState& game_;
    CurveData curveData_;
    std::shared_ptr<Container> wrapper_ = std::make_shared<Container>();
    GameScreen gameScreen_ = GameScreen::none;
    // What `wrapper_` holds now: a menu, or the play screen and perhaps an overlay.
    Screen* menu_ = nullptr;
    PlayScreen* playScreen_ = nullptr;
    Overlay* overlay_ = nullptr;
};

}  // namespace orvanta
