/*
 * Tests the two ways to get past a fight: a spell that is charged and then spent on one enemy
 * base, and a cheat set off by a key or called directly. The key counts only while the pointer is
 * held down, so a helper feeds raw input events to the host. What the cheat does depends on the
 * level and on earlier use, which is why the tests move between levels in a fixed order.
 */
#include "second_game/BattleRun.h"

namespace orvanta::battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int cheatKey = 'K';

void cheat(BattleRun& run, bool buttonHeld = true) {
    constexpr Vec2 grass{30, 300};
    if (buttonHeld) run.host.input().pointerDown(grass);
    run.host.input().keyDown(cheatKey);
    run.host.input().keyDown(cheatKey);  // a repeat, which must not count
    run.host.input().keyUp(cheatKey);
    run.host.input().pointerUp(grass);
}

TEST(BattleSpell, ThreeSheepFillTheGaugeForOneStrokeAtAnEnemy) {
    BattleRun run;
    run.play(6);
    Spell& spell = run.screen.spell();
    // Three charges of 0.4 make 1.2, while two make only 0.8. Each press inside the loop therefore
    // comes before the gauge is full and must not arm the spell.
    for (int sheep = 0; sheep < 3; ++sheep) {
        run.player.press("skumavka");
        EXPECT_FALSE(spell.spellActive());
        spell.charge(0.4);
        run.tick();
    }
    run.player.press("skumavka");
    run.host.click(run.bases()[0].pos);
    run.host.click(run.bases()[1].pos);
    ASSERT_TRUE(spell.spellActive()) << "it passes over the player and the ally";

    const int stock = run.bases()[3].zasoba;
    run.host.click(run.bases()[3].pos);
    // The second click finds the spell spent, so the stock is halved just once, rounding up.
    run.host.click(run.bases()[3].pos);
    EXPECT_EQ(run.bases()[3].zasoba, (stock + 1) / 2);
    EXPECT_FALSE(spell.gaugeFull());
}

TEST(BattleCheat, WinsOnceAfterLevelOneWasEnteredAndThenStopsTheMusic) {
    BattleRun run("1", {.cheatKey = cheatKey});
    run.play(1);
    // The key alone, without the pointer held, does nothing.
    cheat(run, false);
    EXPECT_FALSE(run.state.win);
    run.host.takeRecording();
    cheat(run);
    EXPECT_TRUE(run.state.win);
    EXPECT_THAT(run.sounds(), IsEmpty());

    run.player.wait(1);
    run.player.goOn();
    ASSERT_EQ(run.state.actualLevel, 2);
    run.player.startLevel();
    run.host.takeRecording();
    cheat(run);
    // Used twice on level 2, the cheat plays its sound once and wins nothing.
    cheat(run);
    EXPECT_FALSE(run.state.win);
    EXPECT_THAT(run.sounds(), ElementsAre("WinSound"));
}

TEST(BattleCheat, IsUsedUpByTheArrivalAndLeavesTheAnimalsToTheLaterLevels) {
    BattleRun run("26", {.cheatKey = cheatKey});
    run.play(8);
    cheat(run);
    EXPECT_FALSE(run.state.win);
    run.play(9);
    // The cheat made on level 8 is still in force on 9, and that level has its three animals all
    // the same. Going back to 7 ends it.
    EXPECT_TRUE(run.state.cheats);
    EXPECT_EQ(run.animals().size(), 3U);
    run.play(7);
    EXPECT_FALSE(run.state.cheats);
}

TEST(BattleCheat, TheSecondKindUnpausesAndLeadsOnByTheSecondButton) {
    BattleRun run("1");
    run.enter(1);
    // Called directly, since this run sets no cheat key.
    run.screen.cheat().cheat2();
    EXPECT_FALSE(run.state.pauzaGame);
    run.player.wait(1);
    EXPECT_EQ(run.game.child("nextB").currentFrame(), 1);
    run.player.press("nextB2");
    run.player.wait(1);
    EXPECT_EQ(run.state.actualLevel, 2);
}

}  // namespace
}  // namespace orvanta::battle
