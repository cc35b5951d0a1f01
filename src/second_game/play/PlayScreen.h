/*
 * Declares the screen that owns the parts of a battle and wires them together. The parts share one
 * BattleState and reach each other through the Battle bundle or through constructor arguments.
 * Some of them call back to the screen as a Navigator, which is how a press on the map or in the
 * menu changes the level.
 */
#pragma once

#include <optional>

#include "runtime/Runtime.h"
#include "second_game/field/DragOrders.h"
#include "second_game/field/Herd.h"
#include "second_game/field/Waves.h"
#include "second_game/play/Briefing.h"
#include "second_game/play/Cheat.h"
#include "second_game/play/LevelEnd.h"
#include "second_game/play/LevelLoader.h"
#include "second_game/play/LevelMap.h"
#include "second_game/play/Navigator.h"
#include "second_game/play/PauseMenus.h"
#include "second_game/play/Progress.h"
#include "second_game/play/Retry.h"
#include "second_game/play/Spell.h"

namespace orvanta::battle {

/// The frames of the 26 levels. It owns their concerns, gives them their tick in order, and takes
/// the player from one level to another.
class PlayScreen final : public Navigator {
public:
    PlayScreen(Clip& document, Runtime& runtime, BattleState& state, Sounds& sounds,
               std::optional<int> cheatKey);

    /// The script of a level's frame.
    void enterFrameOf(int level);

    void enterLevel(int level) override;
    void showMap() override;
    void showMainMenu() override;

    [[nodiscard]] const Battlefield& battlefield() const { return field_.battlefield(); }
    [[nodiscard]] const Progress& progress() const { return progress_; }
    [[nodiscard]] const LevelEnd& levelEnd() const { return levelEnd_; }
    [[nodiscard]] Herd& herd() { return herd_; }
    [[nodiscard]] Spell& spell() { return spell_; }
    [[nodiscard]] Cheat& cheat() { return cheat_; }

private:
    // LevelEnd, Cheat, Retry and LevelLoader are handed this during construction, so the six
    // members it names must be declared above them.
    [[nodiscard]] Battle battle() { return {state_, field_, herd_, waves_, briefing_, sounds_}; }

    void startUp();
    void arriveFromMenu();
    void leaveLevel();
    void pressField(Vec2 pointer);
    void cycle();
    void resetBasesIfAsked();

    Clip& document_;
    Stage& stage_;
    BattleState& state_;
    Sounds& sounds_;
    // Members are built in the order declared here, so a part whose constructor uses another must
    // stand below it.
    Progress progress_;
    Field field_;
    Herd herd_;
    Waves waves_;
    DragOrders orders_;
    Spell spell_;
    Briefing briefing_;
    LevelMap map_;
    PauseMenus menus_;
    LevelEnd levelEnd_;
    Cheat cheat_;
    Retry retry_;
    LevelLoader loader_;
    // Declared last, so it is destroyed before the parts that its callback uses.
    Subscription cycle_;
};

}  // namespace orvanta::battle
