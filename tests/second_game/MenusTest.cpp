/*
 * Drives the opening, menus, map and pause windows by button presses and checks what is shown,
 * which links open and whether the battle stands still. Each test builds its own run, some with
 * made-up publisher settings. Links, sounds and log lines come from the host's recording, which is
 * emptied whenever it is taken, so each check covers only the steps since the last one.
 */
#include "second_game/BattleRun.h"

namespace orvanta::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BattleSettings publisher() {
    return {.moreUrl = "https://store.example/more",
            .firstPortal = {"one.example", "https://one.example/"},
            .secondPortal = {"two.example", "https://two.example/"},
            .portalGamePage = "https://two.example/game",
            .trackingId = "id-7"};
}

// Taking the recording also drops the sounds and log lines gathered so far, so a test that needs
// those must take the recording itself.
std::vector<std::string> linksOpened(BattleRun& run) {
    std::vector<std::string> addresses;
    for (const Request& link : run.host.takeRecording().links) addresses.push_back(link.url);
    return addresses;
}

TEST(BattleMenus, TheStartIsReportedToTheLogAlone) {
    const struct {
        std::string trackingId;
        const char* line;
    } starts[] = {
        {"id-7", R"(game started, tracking id "id-7")"},
        {"", "game started, no tracking id"},
    };
    for (const auto& start : starts) {
        BattleSettings settings = publisher();
        settings.trackingId = start.trackingId;
        // Building the run is enough to start the game. The line must be the only one in the log,
        // and no link may open.
        BattleRun run("1", settings);
        const Recording recording = run.host.takeRecording();
        EXPECT_THAT(recording.log, ElementsAre(start.line));
        EXPECT_TRUE(recording.links.empty());
    }
}

TEST(BattleMenus, TheOpeningRunsOnToTheMenuAndEachLinkOpensItsPage) {
    const BattleSettings links = publisher();
    BattleRun run("1", links);
    run.player.press("portal");
    run.player.press("cont");
    run.host.click({800, 40});
    // Three inputs lead to just two links, in this order.
    EXPECT_THAT(linksOpened(run), ElementsAre(links.portalGamePage, links.moreUrl));

    run.player.wait(15);
    ASSERT_EQ(run.game.currentFrame(), frames::mainMenu);
    run.player.press("more");
    EXPECT_THAT(linksOpened(run), ElementsAre(links.moreUrl));
    run.player.press("author");
    EXPECT_TRUE(run.shows("credits"));
    run.player.press("credits");
    EXPECT_FALSE(run.shows("credits"));

    std::vector<std::string> captions;
    // If no context menu is set, the empty default gives no captions and the check below fails,
    // instead of an empty optional being read.
    for (const auto& item : run.host.stage().contextMenu().value_or(ContextMenu{}).items) {
        captions.push_back(item.caption);
        item.choose();
    }
    EXPECT_THAT(captions, ElementsAre("-ONE.EXAMPLE", "-TWO.EXAMPLE", "-MORE GAMES"));
    // The third item leads to the first portal's address, not to the address for more games that
    // the menu button uses.
    EXPECT_THAT(linksOpened(run), ElementsAre("https://one.example/", "https://two.example/",
                                              "https://one.example/"));
}

TEST(BattleMenus, LevelOneIsFrozenBehindTheMapAndThenWaitsBehindItsBoard) {
    BattleRun run;
    run.player.openMap();
    // Behind the map the battle is held by the win flag and not by the pause flag. Picking a level
    // swaps the two.
    EXPECT_TRUE(run.shows("mapa") && run.state.win && !run.state.pauzaGame);
    run.player.pickLevel(1);
    EXPECT_TRUE(run.shows("tabulka") && !run.state.win && run.state.pauzaGame);
    run.player.press("exitB");
    // While the board is up, the exit button does not bring up the menu.
    EXPECT_TRUE(run.shows("tabulka") && !run.shows("menus") && run.state.pauzaGame);
}

TEST(BattleMenus, BothWindowsHoldTheBattleUntilItIsResumed) {
    // The same steps run once with the pause window and once with the menu, as each has its own
    // way to resume.
    for (const bool menu : {false, true}) {
        BattleRun run;
        run.play(5);
        run.player.press(menu ? "exitB" : "pauseB");
        run.player.press("exitB");  // does nothing now
        const int stock = run.bases()[0].zasoba;
        const Vec2 sheep = run.animals().at(0)->position();
        run.player.wait(5);
        // A running base would have grown in these five seconds, as the gain of 2 in the 2.5
        // seconds after resuming shows.
        EXPECT_EQ(run.bases()[0].zasoba, stock);
        EXPECT_EQ(run.animals().at(0)->position(), sheep);

        run.player.press(menu ? run.game.child("menus").child("resume")
                              : run.game.child("pauseWindow"));
        run.player.wait(2.5);
        EXPECT_EQ(run.bases()[0].zasoba, stock + 2);
        EXPECT_NE(run.animals().at(0)->position(), sheep);
    }
}

TEST(BattleMenus, APressBesideThePauseWindowDoesNotStartAWaitingLevel) {
    BattleRun run;
    run.enter(5);
    run.player.press("pauseB");
    // The press lands outside the pause window. The level has not been started, so it must stay
    // paused with its ribbon showing.
    run.host.click({240, 30});
    EXPECT_TRUE(run.shows("ribbon") && run.state.pauzaGame);
}

TEST(BattleMenus, TheSoundSwitchesOutlastAReturnToTheMainMenu) {
    BattleRun run;
    run.play(6);
    run.chooseInMenu("music");
    run.chooseInMenu("effects");
    // Empties the recording, so that sounds made before the switches were off do not count below.
    run.host.takeRecording();
    run.chooseInMenu("mainMenu");
    ASSERT_EQ(run.game.currentFrame(), frames::mainMenu);
    run.player.press("hrat");
    EXPECT_TRUE(run.shows("mapa"));
    EXPECT_THAT(run.sounds(), IsEmpty());
    run.chooseInMenu("music");
    // Switching the music back on starts the menu tune at once, because the map is showing.
    EXPECT_THAT(run.sounds(), ElementsAre("HudbaMenu"));
}

}  // namespace
}  // namespace orvanta::battle
