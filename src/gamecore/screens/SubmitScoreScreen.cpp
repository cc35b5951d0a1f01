#include "gamecore/screens/SubmitScoreScreen.h"

#include "com/lib/GString.h"
#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

constexpr int scoreSize = 20;
constexpr int savedSize = 16;
constexpr int nameWidth = 290;
constexpr int nameHeight = 25;

WidgetOptions nameOptions() {
    return {.font = guiFont,
            .color = 0xFFFFFF,
            .size = 18,
            .inputField = true,
            .inputFieldMaxChars = 16,
            .restrictChars = " A-Za-z0-9.'",
            .align = TextAlign::left,
            .margin = {0},
            .letterSpacing = 2};
}

}  // namespace

SubmitScoreScreen::SubmitScoreScreen(const ScreenContext& context, bool lastLevel)
    : Overlay(context, "SubmitScoreScreen", "postit"), nameWidget_(context.fonts, nameOptions()) {
    printCentred(part("scoreText"), context.fonts,
                 "your score: " + std::to_string(context.game.gameTotalScore), scoreSize);
    addStretched(part("nameText"), nameWidget_.print("", nameWidth, nameHeight));
    part("checkIcon").setVisible(false);
    onPress(part("submitScoreButton"), [this] { submit(); });
    offerWaysOn(lastLevel);
}

void SubmitScoreScreen::submit() {
    if (GString::trim(nameField().text()).empty()) return;
    part("submitScoreButton").setVisible(false);
    part("checkIcon").setVisible(true);
    printCentred(part("savedText"), context().fonts, "score saved", savedSize);
}

}  // namespace orvanta
