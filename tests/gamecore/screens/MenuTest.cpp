/*
 * Plays the menu screens through a simulated host: the tests press named buttons, move the pointer
 * and let time pass, then compare the screen, texts, sounds and links that result. Calling
 * sounds() also empties the record, so each comparison covers what was heard since the call
 * before. The order of calls therefore matters, as does the time waited before a press.
 */
#include <gmock/gmock.h>

#include "support/PlayedGame.h"

namespace orvanta {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The quote and angle brackets in the game file address show up any place that puts it into HTML
// unescaped. The download address ends in a slash because the name of the zip file is appended to
// it.
struct Menu : testing::Test, PlayedGame {
    Menu()
        : PlayedGame({.gameFileAddress = "https://example.org/?a=\"><b>",
                      .downloadAddress = "https://example.org/zip/"}) {}
};

TEST_F(Menu, AnOpenScreenButtonActsAndLiftsOnlyOnceItsPictureHasArrived) {
    EXPECT_THAT(sounds(), ElementsAre("MusicMenu", "SfxDraw2"));
    // At 0.88 seconds the press must do nothing. The further 0.08 below brings the time to 0.96,
    // when the same press works.
    wait(0.88);
    press("startButton");
    EXPECT_THAT(sounds(), IsEmpty());

    // Takes the pointer off the button, so that the rest position is read without the lift.
    host.input().pointerMove({});
    wait(0.08);
    const Vec2 rest = find("rubberStart").position();
    EXPECT_LT(distance(rest, {421.04998, 140.04998}), 1e-3);
    host.input().pointerMove({534, placeOf("startButton").y});
    // The lift moves the picture by -3 + 1 = -2 across, from 421.05 to 419.05.
    EXPECT_NEAR(find("rubberStart").position().x, rest.x - 3 + 1, 1e-3);
    host.input().pointerMove({});
    EXPECT_LT(distance(find("rubberStart").position(), rest), 1e-3);

    press("startButton");
    EXPECT_EQ(screen(), "selectlevel");
    EXPECT_THAT(sounds(), ElementsAre("SfxPencilDropLight", "Click"));
}

TEST_F(Menu, TheLevelsSnakeDownThePageWhichThenStandsStill) {
    wait(1);
    press("startButton");
    EXPECT_EQ(texts().size(), 29U);
    const struct {
        const char* tile;
        Vec2 position;
        double tilt;
    } tiles[] = {{"level01", {125, 146}, -2},
                 {"level02", {218, 145}, 1},
                 {"level07", {575, 216}, -2},
                 {"level29", {485, 426}, -2}};
    for (const auto& tile : tiles) {
        EXPECT_EQ(find(tile.tile).position(), tile.position) << tile.tile;
        EXPECT_EQ(find(tile.tile).rotation(), tile.tilt) << tile.tile;
    }

    wait(0.1);
    // An unchanged revision over two seconds shows that nothing on the stage is still being
    // altered once the page has settled.
    const auto revision = host.stage().revision();
    wait(2);
    EXPECT_EQ(host.stage().revision(), revision);
}

TEST_F(Menu, TheSoundSwitchCarriesOverFromScreenToScreen) {
    wait(1);
    // Discards the sounds of the opening screen, so that the check for silence concerns the two
    // presses alone.
    sounds();
    press("sfxButton");
    press("instructionsButton");
    EXPECT_THAT(sounds(), IsEmpty());
    EXPECT_EQ(dynamic_cast<Clip&>(find("sfxButton")).currentFrame(), 2);
    press("sfxButton");
    press("backButton");
    EXPECT_THAT(sounds(), ElementsAre("Click", "SfxDraw2")) << "the music goes on";
}

TEST_F(Menu, HighScoreNamesAreShownAsTheyAreAndNeverAsHtml) {
    game.screens().showHighScoresScreen();
    wait(0.1);
    EXPECT_THAT(texts(), ElementsAre("", ""));
    EXPECT_FALSE(shows("hsLoaderAnim"));

    // Names get eight dots whatever their length. Scores are filled up to five digits, so 420
    // becomes 00420, while 1234567 is longer and stays whole.
    game.screens().highScores.hiScoresReceiver({{"<b>A&B", 420}, {"C", 1234567}});
    wait(0.1);
    EXPECT_THAT(texts(), ElementsAre("<b>A&B........\nC........\n", "00420\n1234567\n"));
    press("backButton");
    EXPECT_EQ(screen(), "open");
}

TEST_F(Menu, TheAddGameScreenEscapesItsAddressAndLinksOnlyForAHostingPage) {
    game.screens().showAddGameScreen();
    EXPECT_THAT(
        texts(),
        Contains(HasSubstr(R"(src="https://example.org/?a=&quot;&gt;&lt;b&gt;" width="720")")));

    // The point is in the note's own coordinates and has to be converted, because clicks are made
    // in those of the stage.
    const Vec2 link = find("postit").localToStage({100, 282});
    host.click(link);
    const Recording alone = host.takeRecording();
    EXPECT_THAT(alone.sounds, Contains("Click"));
    EXPECT_THAT(alone.links, IsEmpty());

    // Until this is set, a click on the link sounds but opens nothing. The ref then names the
    // file: "site" gives site.zip.
    game.links().distributionInfo = DistributionInfo{.ref = "site"};
    host.click(link);
    EXPECT_EQ(host.takeRecording().links.at(0).url, "https://example.org/zip/site.zip");
}

}  // namespace

}  // namespace orvanta
