/*
 * Plays whole levels as a player would, by pressing buttons, the map and keys, and reads back the
 * screen's name, its texts, the sounds and the game state. Small made-up levels replace the real
 * ones where a test needs a known course of events; a replacement must be in place before its
 * level is chosen. Reading the sounds empties their record, so a bare call to sounds() marks the
 * point from which the next check counts. Time moves only when a test waits, and pausing stops the
 * game's own clock but not the host's.
 */
#include <gmock/gmock.h>

#include <functional>

#include "support/PlayedGame.h"
#include "support/SmallLevels.h"

namespace orvanta {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;
using namespace levels;

constexpr Vec2 square{280, 280};
/// A level without a note on its map.
constexpr int plainLevel = 5;

struct PlayThrough : testing::Test, PlayedGame {
    // The leading point of the first train. It throws when no train is on the map.
    Vec2 nose() const { return trains().at(0).carriages.at(0).bogie1.pnt; }
    bool blurred() { return dynamic_cast<Container&>(find("blurHolder")).blurred(); }
};

TEST_F(PlayThrough, AClearIsScoredAndLeadsToTheNextLevel) {
    LevelRecord level = small::oneLine(SpeedSetting::zero);
    // One marker puts a herd of four cows on the map, worth 400 points if they all survive.
    level.data->blocks.push_back({"obj_marker_cow", BlockType::object, 560, 440});
    replaceLevel(plainLevel, level);
    replaceLevel(plainLevel + 1, small::fork());
    choose(plainLevel);
    EXPECT_THAT(texts(), ElementsAre("Level 5", "trains to lead off:", "1", "cows to handle:", "4",
                                     "select train speed"));
    EXPECT_TRUE(blurred());

    press("spd3Button");
    // Long enough for the train to reach the square, which is set to zero, and stop there.
    wait(8);
    EXPECT_FALSE(blurred());
    EXPECT_THAT(sounds(), Contains(StartsWith("SfxStop")));
    // The click frees the held train, which sounds its horn, and it costs 10 points in the score
    // below.
    pressMap(square);
    wait(0.1);
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("SfxHorn")));
    EXPECT_THAT(texts(), ElementsAre("Level 5", "train 00/01", "1 clicks", "speedy"));

    waitFor(GameScreen::levelCleared);
    // The total is 100 + 500 + 400 - 10 = 990. There was no earlier run, so the best score still
    // reads n/a.
    EXPECT_THAT(texts("LevelClearedScreen"),
                ElementsAre("Level 5 cleared", "1 trains led off:", "100 pts", "speed bonus:",
                            "500 pts", "4 cows saved bonus:", "400 pts", "1 clicks:", "-10 pts",
                            "total:", "990 pts", "your best:", "n/a", "game total:", "990"));
    EXPECT_THAT(texts("GUI"), Contains("train 01/01"));
    EXPECT_FALSE(shows("continueButton"));

    press("nextLevelButton");
    EXPECT_THAT(texts(), ElementsAre("Level 6", "trains to lead off:", "1", "cows to handle:", "0",
                                     "select train speed"));
    EXPECT_THAT(sounds(), ElementsAre("Click")) << "the music goes on";
    EXPECT_FALSE(shows("Cow"));
}

TEST_F(PlayThrough, ALevelKeepsItsBestScoreAndTheTotalSumsThem) {
    replaceLevel(plainLevel, small::oneLine());
    replaceLevel(plainLevel + 1, small::oneLine());
    // Twelve clicks cost 120 points and leave the first run nothing to keep, so the second still
    // finds n/a. The third run scores less than 1100 and changes nothing. The last one adds 100
    // for the train and 100 for speed, less 20 for two clicks: 1100 + 180 = 1280.
    const struct {
        int level;
        const char* speed;
        int clicks;
        const char* best;
        int gameTotal;
    } runs[] = {
        {plainLevel, "spd1Button", 12, "n/a", 0},
        {plainLevel, "spd4Button", 0, "n/a", 1100},
        {plainLevel, "spd2Button", 0, "1100 pts", 1100},
        {plainLevel + 1, "spd2Button", 2, "n/a", 1280},
    };
    for (const auto& run : runs) {
        choose(run.level);
        press(run.speed);
        // The counts are even, so the square ends up letting the train through again.
        for (int i = 0; i < run.clicks; ++i) pressMap(square);
        waitFor(GameScreen::levelCleared);
        // Entry 9 is the best score as it stood before this run, which is why 1100 shows up one
        // run late.
        EXPECT_EQ(texts("tableText").at(9), run.best);
        EXPECT_EQ(state().gameTotalScore, run.gameTotal);
        press("selectLevelButton");
    }
}

TEST_F(PlayThrough, ACrashLocksTheMenusAndFailsTheLevelAfterFourSecondsOfGameTime) {
    // A third train, which would clear the level, leaves while the failure is pending.
    LevelRecord level = small::headOn();
    Layout other;
    other.from(-7, 420, east).toX(0).train({.vehicles = 1}).toX(420);
    const LevelLayout line = other.build();
    level.data->blocks.insert(level.data->blocks.end(), line.blocks.begin(), line.blocks.end());
    level.data->markers.push_back(line.markers.at(0));
    // One train leaving is now enough for a clear, which must not replace the failure already
    // pending.
    level.totalTrains = 1;
    play(plainLevel, level);
    sounds();

    waitUntil([&] { return state().trainCrashed; });
    const double crashTime = game.time();
    EXPECT_THAT(sounds(), ElementsAre(StartsWith("SfxCrash")));
    EXPECT_EQ(all("CrashSignal").size(), 1U);
    // None of these may leave the play screen between the crash and the failure.
    for (const char* button : {"pauseButton", "menuButton", "exitButton", "restartButton"})
        press(button);
    escape();
    EXPECT_EQ(screen(), "play");

    // Losing the focus still pauses the level, although the buttons are locked. The ten seconds
    // are longer than the delay, so a delay run on the host's clock would end during the pause.
    host.input().setActive(false);
    wait(10);
    host.input().setActive(true);
    // The pause screen's ways out are locked as well; continuing is the one that works.
    press("exitButton");
    press("selectLevelButton");
    EXPECT_EQ(screen(), "pause");
    EXPECT_THAT(sounds(), IsEmpty());
    press("continueButton");

    waitUntil([&] { return screen() != "play"; });
    EXPECT_EQ(screen(), "levelfailed");
    EXPECT_NEAR(game.time() - crashTime, 4, 1e-9);
    // Proves that the third train did leave, so the clear was really due and the failure held
    // against it.
    EXPECT_EQ(state().clearedCount, 1);

    wait(0.4);
    press("restartButton");
    wait(1);
    EXPECT_EQ(screen(), "play");
    EXPECT_EQ(trains().at(0).speed, 75);
    EXPECT_FALSE(shows("CrashSignal") || blurred());
}

TEST_F(PlayThrough, EveryWayToPauseStopsTheLevelAndEveryWayBackRunsItOn) {
    play(plainLevel, small::oneLine(), "spd1Button");
    // "escape" stands for the key; any other name is a button.
    const auto use = [&](std::string_view control) {
        control == "escape" ? escape() : press(control);
    };
    // Each pair is a way in and a way out. The last one leaves by the pause button, which
    // therefore works in both directions.
    for (const auto& [in, out] : {std::pair{"escape", "continueButton"},
                                  {"pauseButton", "escape"},
                                  {"menuButton", "pauseButton"}}) {
        use(in);
        const Vec2 before = nose();
        const double time = game.time();
        // The post-it starts at 720 and slides in from there; a second later it is left of 360.
        EXPECT_EQ(find("pausePostit").position().x, 720);
        wait(3);
        // The play screen's restart must not work under the pause screen. If it did, the nose
        // would jump back to its start.
        press("restartButton");
        EXPECT_THAT(texts("PauseScreen"), ElementsAre("Game Paused"));
        EXPECT_EQ(nose(), before);
        EXPECT_EQ(game.time(), time);

        sounds();
        use(out);
        wait(0.5);
        EXPECT_THAT(sounds(), Contains("SfxAmbient1"));
        // A small step forward shows that the train goes on from where it stood and does not make
        // up for the three seconds of pause.
        EXPECT_THAT(nose().x - before.x, testing::AllOf(testing::Gt(0), testing::Lt(20)));
    }

    escape();
    wait(0.4);
    press("exitButton");
    EXPECT_EQ(screen(), "open");
    EXPECT_FALSE(game.isPaused());
    EXPECT_THAT(trains(), IsEmpty());
}

TEST_F(PlayThrough, LosingTheFocusPausesALevelAndCoversEveryOtherScreen) {
    // Covers a screen, checks that a click on the button's place does not get through, then
    // uncovers it and clicks the same place. That second click works and leads to the screen with
    // the next button, so the order of the names matters.
    const auto expectSheet = [&](std::string_view button) {
        const std::string_view before = screen();
        SCOPED_TRACE(before);
        const Vec2 place = placeOf(button);
        host.input().setActive(false);
        // A second loss in a row must not add another sheet; the single text below checks that.
        host.input().setActive(false);
        wait(1);
        host.click(place);
        EXPECT_THAT(texts("focusLostLayer"), ElementsAre("CLICK HERE TO CONTINUE"));
        EXPECT_EQ(screen(), before);
        host.input().setActive(true);
        wait(0.1);
        EXPECT_THAT(texts("focusLostLayer"), IsEmpty());
        host.click(place);
    };
    replaceLevel(plainLevel, small::oneLine());
    wait(1);
    for (const char* button : {"instructionsButton", "playButton", "level05", "spd4Button"})
        expectSheet(button);

    // On the play screen, and then once more on the pause screen.
    for (int i = 0; i < 2; ++i) {
        // A running level is paused instead of covered, and a pause screen stays as it is, so
        // neither pass shows the sheet.
        host.input().setActive(false);
        wait(1);
        // Without the focus, escape must not resume the level, so the screen is still the pause
        // screen below.
        escape();
        EXPECT_THAT(texts("focusLostLayer"), IsEmpty());
        EXPECT_LT(find("pausePostit").position().x, 360);
        host.input().setActive(true);
        wait(1);
        EXPECT_EQ(screen(), "pause");
    }
    escape();
    waitFor(GameScreen::levelCleared);
    for (const char* button : {"submitScoreButton", "selectLevelButton"}) expectSheet(button);
}

TEST_F(PlayThrough, ALevelRunWithoutTheFocusLetsNoTrainInUntilItComesBack) {
    constexpr int busyLevel = 3;
    // Both ways reach the play screen while the focus is still lost: one resumes the paused run,
    // the other starts the level again.
    const struct {
        const char* way;
        std::function<void()> backToPlay;
    } ways[] = {
        {"continue", [&] { press("continueButton"); }},
        {"a new run",
         [&] {
             press("selectLevelButton");
             choose(busyLevel);
             press("spd1Button");
         }},
    };
    choose(busyLevel);
    press("spd1Button");
    wait(1);
    for (const auto& [way, backToPlay] : ways) {
        SCOPED_TRACE(way);
        host.input().setActive(false);
        wait(0.4);
        backToPlay();
        ASSERT_EQ(screen(), "play");
        // Read after the way back, so that a new run is measured by its own count.
        const int spawned = state().spawnTrainCount;
        wait(30);
        EXPECT_EQ(state().spawnTrainCount, spawned);

        host.input().setActive(true);
        wait(1);
        // Trains let in once the focus is back must not run into each other after the long wait.
        EXPECT_FALSE(state().trainCollision);
    }
}

TEST_F(PlayThrough, ARestartPutsBackTheTrainsTheControlsAndTheClicksButKeepsTheSpeed) {
    constexpr Vec2 points{210, 280};
    play(plainLevel, small::fork());
    const Vec2 start = nose();
    sounds();
    pressMap(points);
    // The nose is now past the points at 210 but the train still covers them, so the next click is
    // refused with the error sound. It counts as a click all the same.
    waitUntil([&] { return nose().x > 240; });
    pressMap(points);
    wait(1);
    EXPECT_THAT(sounds(), ElementsAre("SfxRailSwitch", "SfxRailSwitchError"));
    EXPECT_GT(nose().y, 300);
    EXPECT_EQ(state().clickCount, 2);

    press("restartButton");
    EXPECT_EQ(nose(), start);
    wait(3);
    // Staying on y 280 shows that the points are back on the straight line; with them switched the
    // nose went below 300.
    EXPECT_NEAR(nose().y, 280, 1e-9);
    EXPECT_THAT(texts(), ElementsAre("Level 5", "train 00/01", "0 clicks", "express"));
    // A second engine here would mean that the old run's train was left on the map.
    EXPECT_EQ(all("Engine1").size(), 1U);
}

TEST_F(PlayThrough, ASquareCountsClicksOnlyWhileTheLevelRunsAndRaisesItsSignUnderThePointer) {
    // Clear of the start screen's post-it.
    Layout map;
    map.from(-7, 504, east).toX(0).train({.vehicles = 1}).toX(280).square().toX(420);
    replaceLevel(plainLevel, {.totalTrains = 1, .data = map.build()});
    choose(plainLevel);
    // The map does not take clicks before a speed is chosen, so this one is not counted.
    pressMap({280, 504});
    press("spd1Button");
    EXPECT_EQ(state().clickCount, 0);

    // At 19 from the square the pointer is within reach, and a second, raised sign joins the one
    // on the map. At 301, 21 away, it is out of reach: the raised sign goes and the click is not
    // counted.
    host.input().pointerMove(onStage({299, 504}));
    EXPECT_EQ(all("SpdSign_norm").size(), 2U);
    pressMap({299, 504});
    EXPECT_EQ(all("SpdSign_stop").size(), 2U);
    pressMap({301, 504});
    EXPECT_EQ(all("SpdSign_stop").size(), 1U);
    EXPECT_EQ(state().clickCount, 1);
}

TEST_F(PlayThrough, NameEntryTakesSixteenPlainCharactersAndRefusesABlankName) {
    play(plainLevel, small::oneLine());
    waitFor(GameScreen::levelCleared);
    press("submitScoreButton");
    // The field takes keys as soon as the screen opens. Spaces alone do not make a name, yet they
    // stay in the field.
    host.input().type("  ");
    press("submitScoreButton");
    EXPECT_FALSE(shows("checkIcon"));

    press("nameText");
    // The characters <, >, - and é are dropped. The two spaces already there count towards
    // sixteen, so the digits end at 123.
    host.input().type("<Mr.> O'Neil-é 1234567");
    press("submitScoreButton");
    EXPECT_THAT(texts("SubmitScoreScreen"),
                ElementsAre("your score: 1100", "  Mr. O'Neil 123", "score saved"));
    EXPECT_TRUE(shows("checkIcon"));
    EXPECT_FALSE(shows("submitScoreButton"));
}

TEST_F(PlayThrough, TheLastLevelHasItsOwnMusicNoEffectsAndEndsInTheCongratulations) {
    replaceLevel(29, small::oneLine(SpeedSetting::zero));
    choose(29);
    EXPECT_THAT(sounds(), Contains("MusicGame2"));
    wait(1);
    press("spd4Button");
    wait(5);
    pressMap(square);
    waitFor(GameScreen::levelCleared);
    // The train stopped at the square and was sent on, which on another level plays a stop sound
    // and a horn.
    EXPECT_THAT(sounds(), ElementsAre("Click", "SfxAmbient1"));
    EXPECT_FALSE(shows("nextLevelButton") || shows("selectLevelButton"));

    press("submitScoreButton");
    press("continueButton");
    EXPECT_THAT(texts(), Contains(StartsWith("congratulations, traffic control master!")));
    press("facebookIcon");
    EXPECT_THAT(host.takeRecording().links, IsEmpty());

    press("newGameButton");
    EXPECT_EQ(screen(), "open");
    EXPECT_THAT(sounds(), IsSupersetOf({"MusicMenu", "SfxDraw2"}));
    // The new game keeps the total: 100 for the train and 1000 for speed, less 10 for the click.
    EXPECT_EQ(state().gameTotalScore, 1090);
}

}  // namespace

}  // namespace orvanta
