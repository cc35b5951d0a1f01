/*
 * Drives a whole game through its screens, levels and overlays so that their code looks up its
 * pictures, children and frame labels for real. Pictures that depend on chance or on level data
 * are checked by name in the picture library instead. A last check holds the collision box
 * computed by the rules against the drawn one.
 */
#include <gtest/gtest.h>

#include "support/PlayedGame.h"

namespace orvanta {

namespace {

// A missing picture, child or frame label throws as soon as it is asked for.

TEST(Assets, EveryScreenAndOverlayHasTheChildrenThatItsCodeLooksFor) {
    PlayedGame played({.bannerUnitId = "banner", .interstitialUnitId = "card"});
    played.wait(0.1);
    Screens& screens = played.game.screens();
    screens.showInstructionsScreen();
    screens.showAddGameScreen();
    screens.showHighScoresScreen();
    played.wait(0.1);
    screens.showSelectLevelScreen();
    // Building each level's map in turn makes its pictures load; the screens shown afterwards
    // belong to the highest level.
    for (int level = 1; level <= played.game.level().levelCount(); ++level)
        screens.startGame(level);
    screens.chooseSpeed(SpeedLevel::slow);
    // The first escape pauses the level and the second one resumes it, so the pause screen is
    // built as well.
    played.escape();
    played.escape();
    screens.showLevelFailedScreen();
    screens.showLevelClearedScreen();
    screens.showSubmitScoreScreen();
    EXPECT_TRUE(played.shows("savedText"));
    screens.showCongratScreen();
    // The cast to a reference throws if the object found is not a clip, so a wrong kind of picture
    // fails here too.
    EXPECT_EQ(dynamic_cast<Clip&>(played.find("badge")).currentFrame(), 2);
    screens.showOpenScreen();
    EXPECT_EQ(dynamic_cast<Clip&>(played.find("background")).currentFrame(), 2);
}

TEST(Assets, EveryPictureThatCanComeOntoTheMapExists) {
    PlayedGame played;
    PictureLibrary& pictures = played.host.runtime().pictures;
    for (const char* name :
         {"Engine1",        "Carriage1",    "Carriage2",    "Carriage3",   "CarriageShadow",
          "EngineSmoke1",   "EngineSmoke2", "EngineSmoke3", "CrashEffect", "CrashSignal",
          "SpdSign_norm",   "SpdSign_half", "SpdSign_stop", "Rail_close",  "Rail_turnBack",
          "Rail_start",     "Rail_spawn",   "SwitchSign",   "CowShadow",   "Airplane",
          "AirplaneShadow", "NCC703",       "MouseCursor",  "WindowIcon"}) {
        EXPECT_TRUE(pictures.contains(name)) << name;
    }
    // Block pictures are named in the block data, so a new prototype is covered here without a
    // change to the list above.
    for (const BlockProto& block : played.game.com().blockData.blockList()) {
        EXPECT_TRUE(pictures.contains(block.clip)) << block.clip;
    }
    EXPECT_EQ(pictures.create("Cow")->frameCount(), 2);

    // The rules work this box out for themselves.
    Carriage carriage;
    // With both bogies on the x axis the carriage is not turned, so its box can be compared
    // directly with the drawn one.
    carriage.place({}, {.pnt = {carBogieDist, 0}});
    const Rect drawn = pictures.create("CarriageHit")->bounds();
    // Equal origins and equal centres together mean equal rectangles, so one sum checks both place
    // and size.
    EXPECT_LT(distance(drawn.origin(), carriage.hit.origin()) +
                  distance(drawn.centre(), carriage.hit.centre()),
              1e-6);
}

}  // namespace

}  // namespace orvanta
