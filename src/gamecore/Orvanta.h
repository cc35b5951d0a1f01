#pragma once

#include <cstdint>
#include <memory>

#include "com/lib/GInput.h"
#include "gamecore/LevelRun.h"
#include "gamecore/screens/Screens.h"

namespace orvanta {

/// The railway game. It owns the parts, and itself keeps only the order of a tick, the pause and
/// the focus.
class Orvanta final : public Container, public PauseControl {
public:
    Orvanta(Runtime& runtime, MobileServices& services, AddGameAddresses addresses);

    /// Shows the open screen and sets the game going. Called once.
    void begin();

    [[nodiscard]] bool isPaused() const override { return frame_.isPaused(); }
    void pauseGame(bool paused) override;
    void appLostFocus();
    void appGotFocus();

    [[nodiscard]] bool appFocus() const { return appFocus_; }
    [[nodiscard]] GameScreen gameScreen() const { return screens_.gameScreen(); }
    [[nodiscard]] const GameState& game() const { return game_; }
    /// Game time in seconds, and the fixed steps since the start, on whatever screen.
    [[nodiscard]] double time() const { return frame_.getTime(); }
    [[nodiscard]] std::int64_t steps() const { return steps_; }
    [[nodiscard]] const LevelRun& level() const { return level_; }
    [[nodiscard]] const Common& com() const { return com_; }

    /// A record may be replaced while its level is not loaded.
    [[nodiscard]] LevelData& levelData() { return com_.levelData; }
    [[nodiscard]] Screens& screens() { return screens_; }
    [[nodiscard]] WebLinks& links() { return links_; }

private:
    void continueGame();
    [[nodiscard]] std::shared_ptr<Container> getFocusLost() const;
    [[nodiscard]] FrameCallbacks frameCallbacks();
    [[nodiscard]] InputCallbacks inputCallbacks();

    // One tick runs these in this order, with the timers between the last two.
    void permanentFrame(double dt);
    void fixFrame(double step);
    void enterFrame(double dt);

    void pauseEvent(bool paused);
    void keyDown(const KeyEvent& event);
    void moveCursor(std::optional<Vec2> position);

    Runtime& runtime_;
    Common com_;
    GameState game_;
    GFrame frame_;
    GSoundSimple gsound_;
    GameSound sound_;
    WebLinks links_;
    LevelRun level_;
    Screens screens_;
    GInput input_;
    std::shared_ptr<Container> focusLostLayer_ = std::make_shared<Container>();
    std::shared_ptr<Clip> cursor_;
    Subscription deactivation_;
    Subscription activation_;
    std::int64_t steps_ = 0;
    bool appFocus_ = false;
};

}  // namespace orvanta
