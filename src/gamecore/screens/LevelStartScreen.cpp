/*
 * Announces a level with its trains and cows, and lets the player begin by choosing a speed. The
 * counts are read once, so the level's record and the game state must be set up before the screen
 * is made.
 */
#include "gamecore/screens/LevelStartScreen.h"

#include <array>

#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

constexpr int titleSize = 24;
constexpr int promptSize = 20;
constexpr int labelWidth = 300;

}  // namespace

LevelStartScreen::LevelStartScreen(const ScreenContext& context, const LevelRun& level)
    : Overlay(context, "LevelStartScreen", "startPostit") {
    const std::array rows{
        TableRow{"trains to lead off:", std::to_string(level.record().totalTrains)},
        TableRow{"cows to handle:", std::to_string(context.game.totalCows)},
    };
    printCentred(part("titleText"), context.fonts, level.getLevelName(), titleSize);
    printTable(part("tableText"), context.fonts, rows, labelWidth);
    printCentred(part("promptText"), context.fonts, "select train speed", promptSize);

    for (const SpeedLevel speed :
         {SpeedLevel::slow, SpeedLevel::normal, SpeedLevel::speedy, SpeedLevel::express}) {
        // The part's name comes from the enum's number, so a speed numbered 2 needs a part called
        // spd2Button. The handler copies speed, since the loop variable is gone when the press
        // comes.
        onPress(part("spd" + std::to_string(static_cast<int>(speed)) + "Button"),
                [this, speed] { flow().chooseSpeed(speed); });
    }
    // These parts exist in the drawing but get no handler here, so they are hidden.
    for (const char* name : {"startButton", "facebookIcon", "twitterIcon"})
        part(name).setVisible(false);
}

}  // namespace orvanta
