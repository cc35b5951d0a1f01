/*
 * Names the screens and overlays and gives each a fixed lower-case text. The mapping keeps no
 * state and can run at compile time.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace orvanta {

enum class GameScreen : std::uint8_t {
    none,
    open,
    selectLevel,
    instructions,
    highScores,
    addGameToSite,
    play,
    // The overlays of the play screen.
    levelStart,
    pause,
    levelCleared,
    submitScore,
    congrat,
    levelFailed,
};

// Without a default case, a compiler that warns about unhandled enumerators points out one added
// without a text. `none`, and a value outside the enum, reach the empty text at the end.
[[nodiscard]] constexpr std::string_view toText(GameScreen screen) {
    switch (screen) {
        case GameScreen::none: break;
        case GameScreen::open: return "open";
        case GameScreen::selectLevel: return "selectlevel";
        case GameScreen::instructions: return "instructions";
        case GameScreen::highScores: return "highscores";
        case GameScreen::addGameToSite: return "addgametosite";
        case GameScreen::play: return "play";
        case GameScreen::levelStart: return "levelstart";
        case GameScreen::pause: return "pause";
        case GameScreen::levelCleared: return "levelcleared";
        case GameScreen::submitScore: return "submitscore";
        case GameScreen::congrat: return "congrat";
        case GameScreen::levelFailed: return "levelfailed";
    }
    return "";
}

}  // namespace orvanta
