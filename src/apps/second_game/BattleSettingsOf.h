#pragma once

#include <cctype>

#include "second_game/BattleSettings.h"
#include "shell/settings/Settings.h"

namespace orvanta {

/// The second game's share of a settings file.
inline battle::BattleSettings battleSettingsOf(const Settings& settings) {
    battle::BattleSettings share{
        .moreUrl = settings.moreUrl,
        .rateUrl = settings.rateUrl,
        .firstPortal = {settings.firstPortalCaption, settings.firstPortalHomePage},
        .secondPortal = {settings.secondPortalCaption, settings.secondPortalHomePage},
        .portalGamePage = settings.portalGamePage,
        .trackingId = settings.trackingId,
    };
    // The key code of a letter or a digit is its capital's character code.
    if (!settings.cheatKey.empty())
        share.cheatKey = std::toupper(static_cast<unsigned char>(settings.cheatKey.front()));
    return share;
}

}  // namespace orvanta
