#pragma once

#include <cstdint>

#include "second_game/Timeline.h"

namespace orvanta::battle {

/// The stages of the reset of the bases that level 9 offers.
enum class BaseReset : std::uint8_t { none, asked, halfDone, done };

/// What the game's concerns share. It lasts for the whole run, and a level overwrites only what
/// its row gives.
struct BattleState {
    /// The player has come back to the main menu, so the intro is passed over.
    bool restart = false;
    /// The arrival from the main menu has been made.
    bool startGame = false;
    /// "Game pause".
    bool pauzaGame = false;
    /// Where the return frame leads.
    int myFrame = frameOfLevel(1);
    int actualLevel = 1;

    /// "Number of hives": the bases in play.
    int pocetUl = 0;
    /// "Current counts" of bases at the start: of the player's side, the enemies and the player.
    int aktPocPlayer = 0;
    int aktPocEnemy = 0;
    int aktPocUser = 0;
    /// "Protection": some level since the first has had allies to keep alive, this many.
    bool ochrana = false;
    int ally = 0;

    /// "Sheep" and "mammoths" in each wave.
    int ovce = 0;
    int mamuty = 0;
    /// The animals of this wave whose death has begun.
    int animalsKill = 0;
    /// The wave that was armed has come, or was called off.
    bool respawn = false;

    /// The level has ended as won.
    bool win = false;
    /// "Victory": it has been announced.
    bool vyhra = false;
    /// "Hive ready".
    BaseReset readyUl = BaseReset::none;
    /// The cheat key has been used. Only the main menu and levels 1 to 7 forget that.
    bool cheats = false;

    /// "Pause!" and "unpause!"
    void pauzni() { pauzaGame = true; }
    void odpauzni() { pauzaGame = false; }
};

}  // namespace orvanta::battle
