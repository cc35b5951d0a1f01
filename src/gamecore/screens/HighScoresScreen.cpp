/*
 * Shows the score table as two text columns, which start empty and are filled from the frame
 * update. The flags in HighScores carry the news: hiScoresLoading drives the loader animation, and
 * hiScoresUpdated asks for one redraw, which clears it.
 */
#include "gamecore/screens/HighScoresScreen.h"

#include "com/lib/GString.h"
#include "gamecore/PostitText.h"
#include "gamecore/screens/Panel.h"
#include "runtime/text/Html.h"

namespace orvanta {

namespace {

constexpr int textSize = 20;
constexpr Vec2 namesPosition{30, 100};
constexpr Vec2 scoresPosition{360, 100};
constexpr int namesWidth = 330;
constexpr int scoresWidth = 270;
constexpr int scoreDigits = 5;

}  // namespace

HighScoresScreen::HighScoresScreen(const ScreenContext& context, HighScores& table)
    : Screen(context, "HighScoresScreen"),
      table_(table),
      hsNamesWidget_(context.fonts, guiParagraph(textSize, TextAlign::right)),
      hsScoresWidget_(context.fonts, guiParagraph(textSize)) {
    // Raises the update flag unless a load is under way. Without this, a second visit would find
    // the flag already cleared and leave its new, empty columns blank.
    table.getHighScores();
    buildGUI(*this, context, Panel::Kind::withExit);
    Clip& postit = child("postit");
    addStretched(postit, hsNamesWidget_.print("", namesWidth)).setPosition(namesPosition);
    addStretched(postit, hsScoresWidget_.print("", scoresWidth)).setPosition(scoresPosition);
    onPress(postit.child("backButton"), [this] { flow().showOpenScreen(); });
}

void HighScoresScreen::updateHighScoresScreen() {
    child("postit").child("hsLoaderAnim").setVisible(table_.hiScoresLoading);
    // While loading, the flag is left as it is, so the redraw waits for a later frame.
    if (table_.hiScoresLoading || !table_.hiScoresUpdated) return;
    table_.hiScoresUpdated = false;

    std::string names;
    std::string scores;
    for (const HighScores::Entry& entry : table_.hiScores) {
        // The columns are read as markup, so a name that contains < must be escaped. Both strings
        // get one line break per entry, which keeps a name level with its score.
        names += escapeHtml(entry.name) + "........<br/>";
        // A score of 42 becomes 00042.
        scores += GString::prefill(std::to_string(entry.score), "0", scoreDigits) + "<br/>";
    }
    hsNamesWidget_.updateText(names);
    hsScoresWidget_.updateText(scores);
}

}  // namespace orvanta
