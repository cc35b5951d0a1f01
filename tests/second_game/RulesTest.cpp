/*
 * Checks the battle rules and level tables directly, without a host or a running game. Small
 * battlefields are built by hand, stepped until no soldiers are left and compared with worked
 * numbers. The level data is checked for agreement between its two sources: the row of counts for
 * a level and the layout that places its bases and animal routes.
 */
#include <gtest/gtest.h>

#include "second_game/Timeline.h"
#include "second_game/levels/Layout.h"
#include "second_game/levels/LevelSetup.h"
#include "second_game/rules/Bearing.h"
#include "second_game/rules/Outcome.h"

namespace orvanta::battle {
namespace {

using enum Team;

TEST(BattleRules, HalfOfAStockReinforcesAFriendAndWearsDownOrTakesAnyOther) {
    struct Case {
        Team holder;
        int stock;
        Team holderAfter;
        int stockAfter;
    };
    // Base 0 sends 10 of its 21 and keeps 11. A friend with 4 rises to 14 and a red 12 falls to 2.
    // A stock of exactly 10 falls to 0 without changing hands, and 9 is taken with 1 left over.
    for (const Case& c :
         {Case{player, 4, player, 14}, Case{ally, 4, ally, 14}, Case{red, 12, red, 2},
          Case{neutral, 10, neutral, 0}, Case{neutral, 4, player, 6}, Case{black, 9, player, 1}}) {
        // The target is stopped, so that it does not grow meanwhile.
        Battlefield field{
            {{{0, 0}, player, 21, BaseState::running}, {{200, 0}, c.holder, c.stock}}};
        field.send(0, 1);
        EXPECT_EQ(field.bases[0].zasoba, 11);
        while (!field.soldiers.empty()) field.step();
        EXPECT_EQ(field.bases[1].team, c.holderAfter) << c.stock;
        EXPECT_EQ(field.bases[1].zasoba, c.stockAfter) << c.stock;
    }
}

TEST(BattleRules, TheSpellRoundsItsHalvesUp) {
    // A stock of 7 leaves 4, and the loss entered is 2, which is half of those 4. A stock of 1
    // stays 1 yet still enters a loss of 1, as both halves round up.
    for (const auto [stock, left, lost] : {std::array{7, 4, 2}, {1, 1, 1}, {0, 0, 0}}) {
        Base base{.zasoba = stock};
        base.halve();
        EXPECT_EQ(base.zasoba, left);
        EXPECT_EQ(base.produkcia, -lost);
        EXPECT_EQ(base.vyprodukovane, -lost);
    }
}

TEST(BattleRules, TheBasesDecideTheLevel) {
    const auto outcome = [](std::initializer_list<Team> teams, bool alliesMustStand) {
        Battlefield field;
        for (const Team team : teams) field.bases.push_back({.team = team});
        return outcomeOf(field, alliesMustStand);
    };
    // Neutral bases do not stand in the way of a win, but one base of an enemy colour keeps the
    // level open.
    EXPECT_EQ(outcome({player, neutral}, false), Outcome::won);
    EXPECT_EQ(outcome({player, violet}, false), Outcome::open);
    EXPECT_EQ(outcome({player, ally, red}, true), Outcome::open);
    // The same bases would leave the level open if the allies were not required to stand.
    EXPECT_EQ(outcome({player, red}, true), Outcome::alliesFell);
    // Without a base of their own the player has lost, even though the ally still holds one.
    EXPECT_EQ(outcome({ally, red}, false), Outcome::playerFell);
}

TEST(BattleRules, EachBearingHasItsFacingButStraightDown) {
    // The rows cover every whole degree from -180 to 180 except 0, and testing both ends of each
    // range pins down where one facing gives way to the next.
    for (const auto [first, last, frame] : {std::array{-180, -158, 1},
                                            {-157, -113, 8},
                                            {-112, -68, 3},
                                            {-67, -23, 6},
                                            {-22, -1, 2},
                                            {1, 22, 2},
                                            {23, 67, 5},
                                            {68, 112, 4},
                                            {113, 157, 7},
                                            {158, 180, 1}}) {
        EXPECT_EQ(facingFrame(first), frame) << first;
        EXPECT_EQ(facingFrame(last), frame) << last;
    }
    EXPECT_EQ(bearingOf({5, 0}), -90);
    // Half a unit sideways over 100 down is about 0.3 degrees, which rounds to 0, the one bearing
    // without a facing.
    EXPECT_EQ(facingFrame(bearingOf({0.5, 100})), std::nullopt);
}

TEST(BattleLayouts, HoldTheBasesAndRoutesOfTheirRows) {
    for (int level = 1; level <= levelCount; ++level) {
        SCOPED_TRACE(level);
        const LevelSetup& row = levelSetup(level);
        const Battlefield field{layoutOf(level).bases};
        EXPECT_EQ(std::ssize(field.bases), row.pocetUl);
        EXPECT_EQ(field.basesOf(player), row.aktPocUser);
        // The row's player count includes the allied bases, so the user's own have to be taken
        // off.
        EXPECT_EQ(field.basesOf(ally), row.aktPocPlayer - row.aktPocUser);
        EXPECT_EQ(field.enemyBases(), row.aktPocEnemy);
        for (std::size_t a = 0; a < field.bases.size(); ++a) {
            // Stopping below a compares each pair once and no base with itself.
            for (std::size_t b = 0; b < a; ++b) {
                EXPECT_GE(distance(field.bases[a].pos, field.bases[b].pos), 120) << a << ", " << b;
            }
        }

        // The comparison depends on order: routes must list the sheep by rising number and then
        // the mammoths, with no slot missing or repeated.
        std::vector<AnimalSlot> wanted;
        for (int n = 1; n <= row.ovce; ++n) wanted.push_back({Species::sheep, n});
        for (int n = 1; n <= row.mamuty; ++n) wanted.push_back({Species::mammoth, n});
        std::vector<AnimalSlot> routed;
        for (const RouteLayout& route : layoutOf(level).routes) routed.push_back(route.slot);
        // The bonus level's wave places no animals.
        EXPECT_TRUE(routed == wanted || level > finalLevel);
    }
}

}  // namespace
}  // namespace orvanta::battle
