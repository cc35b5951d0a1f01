#pragma once

#include <optional>
#include <string>

namespace orvanta::battle {

/// A games site that the context menu leads to.
struct Portal {
    /// Its domain name.
    std::string caption;
    std::string homePage;
};

/// What a publisher may set. An empty address opens nothing.
struct BattleSettings {
    /// The more-games page.
    std::string moreUrl;
    /// The store's review page, which no button leads to.
    std::string rateUrl;
    Portal firstPortal;
    Portal secondPortal;
    /// This game's page on the second portal.
    std::string portalGamePage;
    std::string trackingId;
    /// A key code. Without one there is no cheat.
    std::optional<int> cheatKey;
};

}  // namespace orvanta::battle
