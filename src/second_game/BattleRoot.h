#pragma once

#include <memory>

#include "runtime/Runtime.h"
#include "second_game/BattleSettings.h"
#include "second_game/Sounds.h"
#include "second_game/UsageTracker.h"
#include "second_game/menus/MainMenu.h"
#include "second_game/menus/Opening.h"
#include "second_game/menus/OutsideLinks.h"
#include "second_game/menus/Preloader.h"
#include "second_game/play/PlayScreen.h"

namespace orvanta::battle {

/// The second game's document object: a clip whose frames are its screens (see Timeline.h).
class BattleRoot final : public Clip {
public:
    BattleRoot(Runtime& runtime, BattleSettings settings);

    [[nodiscard]] const std::string& moreUrl() const { return settings_.moreUrl; }
    [[nodiscard]] const std::string& rateUrl() const { return settings_.rateUrl; }

    [[nodiscard]] BattleState& state() { return state_; }
    [[nodiscard]] PlayScreen& playScreen() { return playScreen_; }

private:
    /// Fills this clip, so that the concerns find their children as they are made.
    Clip& filledFrom(PictureLibrary& pictures);

    BattleSettings settings_;
    BattleState state_;
    Sounds sounds_;
    OutsideLinks links_;
    std::unique_ptr<UsageTracker> tracker_;
    Preloader preloader_;
    Opening opening_;
    MainMenu mainMenu_;
    PlayScreen playScreen_;
};

}  // namespace orvanta::battle
