/*
 * Prints the rules on a post-it, slightly tilted, and connects its two buttons: play leads to the
 * level choice and back to the open screen.
 */
#include "gamecore/screens/InstructionsScreen.h"

#include "gamecore/PostitText.h"
#include "gamecore/screens/Panel.h"

namespace orvanta {

namespace {

// The points named here are plain words, not taken from the scoring code, so a change to the
// scoring has to be repeated by hand. Adjacent literals join without a gap, so a sentence that
// runs on to the next line needs its space before the closing quote.
constexpr std::string_view instructions =
    "control railway traffic without crashing any trains.<br/><br/>"
    "you can stop and start the trains at the control square spots by clicking on the squares on "
    "the railway.<br/><br/>"
    "red square stops the train.<br/>"
    "green square starts the train.<br/>"
    "blue square switches the tracks for the train.<br/><br/>"
    "for each train you successfully let off the map you get 100 points!<br/><br/>"
    "for each time you use a control square to stear the trains you lose 10 points!<br/><br/>"
    "for each cow you save from getting hit by a train you get 100 points!";

constexpr int textSize = 11;
constexpr int textWidth = 420;
constexpr double textTilt = -0.5;

}  // namespace

InstructionsScreen::InstructionsScreen(const ScreenContext& context)
    : Screen(context, "InstructionsScreen") {
    buildGUI(*this, context, Panel::Kind::withExit);
    const Clip& postit = child("postit");
    // The rotation applies to the printed text alone and leaves the post-it and its buttons as
    // drawn.
    printStretched(postit.child("bodyText"), context.fonts, instructions, guiParagraph(textSize),
                   textWidth)
        .setRotation(textTilt);
    onPress(postit.child("playButton"), [this] { flow().showSelectLevelScreen(); });
    onPress(postit.child("backButton"), [this] { flow().showOpenScreen(); });
}

}  // namespace orvanta
