/*
 * Fills in the ending's two texts, stops the badge at frame 2, and connects the new-game button to
 * the open screen. The parts are looked up by name in the overlay's drawing, so these names have
 * to match it.
 */
#include "gamecore/screens/CongratScreen.h"

#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

constexpr int textSize = 10;
constexpr int messageWidth = 270;
constexpr int followWidth = 400;

}  // namespace

CongratScreen::CongratScreen(const ScreenContext& context)
    : Overlay(context, "CongratScreen", "postit") {
    printTall("messageText",
              "congratulations, traffic control master! you have successfully finished all levels "
              "of orvanta! we're in the progress of creating the next phase of orvanta. follow us "
              "on facebook and twitter for any news and updates!",
              messageWidth);
    printTall("followText", "follow us on facebook and<br/>twitter for news!", followWidth);
    part("badge").gotoAndStop(2);
    onPress(part("newGameButton"), [this] { flow().showOpenScreen(); });
    offerSocialLinks();
}

/// These texts are stretched twice over.
void CongratScreen::printTall(std::string_view place, std::string_view text, int width) {
    // The scale is set after printing and leaves the width at 1, so lines still break at the given
    // width. A textStretch of 1.2, for example, would give a height of 1.44.
    printStretched(part(place), context().fonts, text, guiParagraph(textSize), width)
        .setScale({1, textStretch * textStretch});
}

}  // namespace orvanta
