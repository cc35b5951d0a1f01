/*
 * Plays whole levels of the second game without a display and checks winning, losing, saving and
 * starting over. Input goes through a player object that presses, drags and waits, and results are
 * read from the game state or from the store file on disk. Tests about saving point a second host
 * at the same folder, which acts as a restart or as another running copy. Taking a recording
 * empties it, so later checks see only what happened since.
 */
#include "drive/driver/Driver.h"
#include "second_game/BattleRun.h"

namespace orvanta::battle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

TEST(BattleCampaign, IsWonByPointerAloneAndItsScriptReplays) {
    HeadlessHost host(battleApp());
    BattlePlayer player(host);
    const auto results = player.playUpTo(levelCount);
    ASSERT_EQ(std::ssize(results), levelCount);
    EXPECT_TRUE(results.back().won);
    EXPECT_THAT(host.takeRecording().sounds, IsSupersetOf({"HudbaMenu", "HudbaGame", "ButtonSound",
                                                           "KillSound", "Blesk", "WinSound"}));

    // The replay starts from a fresh host and gets nothing but the recorded script text, so it
    // reaches the last level only if the script holds every input that mattered.
    HeadlessHost replay(battleApp());
    std::istringstream script(player.script());
    std::ostringstream answers;
    Driver(replay).run(script, answers);
    EXPECT_EQ(battleDocument(replay.stage()).state().actualLevel, levelCount);
    EXPECT_TRUE(battleDocument(replay.stage()).state().win);

    player.goOn();
    EXPECT_TRUE(battleDocument(host.stage()).child("mapa").shown());
}

TEST(BattleCampaign, DoingNothingWinsNoLevel) {
    // The default run has level 26 stored, which opens all levels, so each can be entered without
    // winning the one before.
    BattleRun run;
    for (int level = 1; level <= levelCount; ++level) {
        run.play(level);
        run.player.wait(240);
        EXPECT_EQ(run.state.actualLevel, level);
        EXPECT_FALSE(run.state.win) << level;
    }
}

TEST(BattleCampaign, AWinIsSavedAtOnceAndOpensTheNextLevelAfterARestart) {
    BattleRun run("1");
    run.play(1);
    // Sending the troops of base 0 to base 1 is enough to win level 1 within the ten seconds
    // waited below.
    run.player.drag(0, 1);
    run.player.wait(10);
    ASSERT_TRUE(run.state.win);

    // The first host is still alive here, so the new one can know of the win only from the file.
    HeadlessHost restarted(battleApp(), {.storeFolder = run.store.path});
    BattleRoot& game = battleDocument(restarted.stage());
    BattlePlayer player(restarted);
    player.openMap();
    // Winning level 1 opens level 2 alone, so picking 3 must leave the map showing.
    player.pickLevel(3);
    EXPECT_TRUE(game.child("mapa").shown());
    player.pickLevel(2);
    EXPECT_EQ(game.currentFrame(), 7);
}

TEST(BattleCampaign, ACopyOfTheGameThatOpenedLessLowersNoProgressThatAnotherSaved) {
    BattleRun first("1");
    first.play(1);
    {
        // Both copies share one file. This one wins levels 1 to 3 and stores 4, while the first
        // still holds the 1 it read at its start.
        HeadlessHost second(battleApp(), {.storeFolder = first.store.path});
        ASSERT_TRUE(BattlePlayer(second).playUpTo(3).back().won);
    }
    const std::filesystem::path store = first.store.path / "ulozenie.json";
    ASSERT_EQ(contentsOf(store), R"({"ulozLevel":4.0})");
    first.player.drag(0, 1);
    first.player.wait(10);
    ASSERT_TRUE(first.state.win);
    // By its own count the first copy would store 2 after this win. The higher number on disk has
    // to survive.
    EXPECT_EQ(contentsOf(store), R"({"ulozLevel":4.0})");
}

TEST(BattleCampaign, ADamagedStoreIsLoggedAndKeptAsideWhenTheFirstWinIsSaved) {
    BattleRun run;
    const std::filesystem::path store = run.store.path / "ulozenie.json";
    // The temporary stream closes at the end of this statement, so the cut-off text is on disk
    // before play makes the game read it.
    std::ofstream(store) << R"({"ulozLevel":12)";
    run.play(1);
    // Unusable progress counts as none, which leaves level 1 open.
    EXPECT_EQ(run.screen.progress().celkovyLevel(), 1);
    EXPECT_THAT(run.host.takeRecording().log,
                Contains(store.string() + " cannot be used (not a JSON object), and is set aside "
                                          "before the next save")
                    .Times(1));
    run.player.drag(0, 1);
    run.player.wait(10);
    ASSERT_TRUE(run.state.win);
    EXPECT_THAT(run.host.takeRecording().log, Not(Contains(HasSubstr("cannot be used"))));
    // The new file starts from level 1 and its win, so it says 2, although the damaged text beside
    // it mentions 12.
    EXPECT_EQ(contentsOf(store), R"({"ulozLevel":2.0})");
    EXPECT_EQ(contentsOf(run.store.path / "ulozenie.damaged.json"), R"({"ulozLevel":12)");
}

TEST(BattleCampaign, WinningAnEarlyLevelAgainClosesNone) {
    BattleRun run("9");
    run.play(1);
    ASSERT_TRUE(run.player.playLevel().won);
    run.enter(1);
    EXPECT_EQ(run.screen.progress().celkovyLevel(), 9);
}

TEST(BattleCampaign, AStoredLevelIsBroughtIntoRange) {
    // Anything that is not a number falls back to 1, even the quoted 7, and numbers are limited to
    // 1 through 26. 1e30 does not fit an int, so the limit has to be applied before the
    // conversion.
    for (const auto& [stored, level] : std::vector<std::pair<std::string, int>>{
             {"5", 5}, {"null", 1}, {"\"7\"", 1}, {"true", 1}, {"]", 1}, {"-3", 1}, {"1e30", 26}}) {
        BattleRun run(stored);
        run.player.openMap();
        EXPECT_EQ(run.game.child("mapa").child("hranice").currentFrame(), level) << stored;
    }
}

TEST(BattleRetry, ADefeatOffersToStartOver) {
    BattleRun run;
    run.play(26);
    // Left alone for this long, level 26 is lost.
    run.player.wait(120);
    ASSERT_TRUE(run.shows("defeat"));
    run.player.press("defeat");
    run.player.wait(0.5);
    EXPECT_FALSE(run.shows("defeat"));
    // Base 1 belongs to the ally at the start, so seeing it allied and running again shows that
    // the level was laid out anew.
    EXPECT_EQ(run.bases()[1].team, Team::ally);
    EXPECT_TRUE(run.bases()[1].running());
}

TEST(BattleRetry, OnlyTheLevelOnShowStartsOverWithItsOwnCounts) {
    BattleRun run;
    run.play(22);
    run.play(14);
    // This lowers the stock of base 0 and puts soldiers on their way, both of which the retry must
    // undo.
    run.player.drag(0, 2);
    // Holding the old animals keeps their memory in use, so no new animal can have the same
    // address and pass for an old one in the comparison below.
    const auto firstWave = run.animals();
    run.player.press("retryB");
    run.player.wait(0.5);

    EXPECT_EQ(run.state.aktPocPlayer, 1);
    EXPECT_EQ(run.state.aktPocEnemy, 3);
    EXPECT_EQ(run.state.ally, 2) << "level 22's stays";
    EXPECT_EQ(run.bases()[0].zasoba, layoutOf(14).bases[0].zasoba);
    EXPECT_TRUE(run.screen.battlefield().soldiers.empty());
    EXPECT_EQ(run.animals().size(), 3U);
    EXPECT_THAT(run.animals(), testing::Not(Contains(firstWave[0])));
    EXPECT_TRUE(run.player.playLevel().won);
}

TEST(BattleBases, AreResetOnRequestOnLevelNineAlone) {
    BattleRun run;
    // Both levels get the same request. Level 8 leaves it standing and its base running, while
    // level 9 answers it and stops the base.
    for (const int level : {8, 9}) {
        run.play(level);
        run.state.readyUl = BaseReset::asked;
        run.tick();
        EXPECT_EQ(run.state.readyUl, level == 9 ? BaseReset::done : BaseReset::asked);
        EXPECT_EQ(run.bases()[0].running(), level != 9);
    }
}

// A missing child throws as the game is played, but a missing frame would only show another one.
TEST(BattlePictures, HaveTheFramesThatTheCodeCountsOn) {
    BattleRun run;
    for (const auto& [asset, frames] :
         std::vector<std::pair<std::string, int>>{{"Ovca", 50},
                                                  {"Mamut", 50},
                                                  {"Soldier", 12},
                                                  {"Castle", 10},
                                                  {"Terrain", 3},
                                                  {"Landmark", 9},
                                                  {"Tree", 9},
                                                  {"Tuft", 12},
                                                  {"Gauge", 7},
                                                  {"Board", 4},
                                                  {"LevelMap", 3},
                                                  {"Ending", 2},
                                                  {battleApp().icon, 1}}) {
        EXPECT_EQ(run.host.runtime().pictures.create(asset)->frameCount(), frames) << asset;
    }
    // The walls are counted on a base in the running game, not on a picture created by name.
    EXPECT_EQ(run.game.child("ul1").child("walls").frameCount(), 6);
}

}  // namespace
}  // namespace orvanta::battle
