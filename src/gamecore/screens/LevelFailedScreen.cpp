/*
 * Connects the buttons of the failed post-it to a restart, the level choice and more games.
 */
#include "gamecore/screens/LevelFailedScreen.h"

namespace orvanta {

LevelFailedScreen::LevelFailedScreen(const ScreenContext& context)
    : Overlay(context, "LevelFailedScreen", "failedPostit") {
    enterFromRight();
    // The ad is requested before the restart. The handler refers to the context, which must
    // outlive the screen.
    onPress(part("restartButton"), [&context] {
        context.services.showADFullAd(0);
        context.flow.restartLevel();
    });
    onPress(part("selectLevelButton"), [this] { flow().showSelectLevelScreen(); });
    onPress(part("moreGamesButton"), [&context] { context.services.loadMyself(); });
}

}  // namespace orvanta
