#include "gamecore/screens/PauseScreen.h"

#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

constexpr int titleSize = 24;

}  // namespace

PauseScreen::PauseScreen(const ScreenContext& context)
    : Overlay(context, "PauseScreen", "pausePostit") {
    part("titleText").addChild(GWidget::echo(context.fonts, "Game Paused", guiLine(titleSize)));
    enterFromRight();
    onPress(part("continueButton"), [&context] { context.pause.pauseGame(false); });
    onMenuPress(part("exitButton"), [this] { flow().showOpenScreen(); });
    onMenuPress(part("selectLevelButton"), [this] { flow().showSelectLevelScreen(); });
    part("moreGamesButton").setVisible(false);
    offerSocialLinks();
}

}  // namespace orvanta
