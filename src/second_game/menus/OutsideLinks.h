#pragma once

#include <string>

#include "runtime/display/ContextMenu.h"
#include "runtime/net/Links.h"
#include "runtime/platform/Log.h"
#include "second_game/BattleSettings.h"

namespace orvanta::battle {

/// The pages outside the game that its buttons and its context menu open.
class OutsideLinks {
public:
    OutsideLinks(const BattleSettings& settings, Links& links, Log& log)
        : settings_(settings), links_(links), log_(log) {}

    void openMoreGames() { open(settings_.moreUrl); }
    void openPortalGamePage() { open(settings_.portalGamePage); }

    /// A portal without a caption has no item.
    [[nodiscard]] ContextMenu contextMenu();

private:
    void open(const std::string& address);

    const BattleSettings& settings_;
    Links& links_;
    Log& log_;
};

}  // namespace orvanta::battle
