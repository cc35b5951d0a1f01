#pragma once

#include <cstdint>
#include <optional>

namespace orvanta::battle {

/// The frames of the terrain's picture, and of the map's.
enum class Terrain : std::uint8_t { meadow = 1, snow = 2, steppe = 3 };

/// What a row gives for `BattleState::ochrana` and `BattleState::ally`.
struct Protection {
    bool ochrana = false;
    int ally = 0;
};

/// A row of the level table. The fields are those of `BattleState`.
struct LevelSetup {
    int level = 0;
    int pocetUl = 0;
    int aktPocPlayer = 0;
    int aktPocEnemy = 0;
    int aktPocUser = 0;
    int ovce = 0;
    int mamuty = 0;
    Terrain terrain = Terrain::meadow;
    /// A row without it leaves both fields as they are.
    std::optional<Protection> protection;

    [[nodiscard]] bool alliesMustStand() const { return protection && protection->ochrana; }
};

const LevelSetup& levelSetup(int level);

}  // namespace orvanta::battle
