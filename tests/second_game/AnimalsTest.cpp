/*
 * Follows the animals through whole games played headlessly: where waves appear, how fast and
 * where they walk, and how wounds and deaths count. A test enters or starts levels through the
 * shared run, advances time in ticks or seconds and reads the live herd. Waves are chained: the
 * last death arms the next one, which comes after a delay, even if the player has moved on to
 * another level by then.
 */
#include <algorithm>

#include "second_game/BattleRun.h"
#include "second_game/levels/Layout.h"
#include "second_game/levels/SpawnPointSet.h"

namespace orvanta::battle {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int deathTicks = 50;
constexpr double longestDelay = 12.5;

/// Kills the wave and lets it die, which arms the next.
void endWave(BattleRun& run) {
    run.killAnimals();
    run.tick(deathTicks);
    // A failed assertion here leaves only this helper, so the calling test would still run on.
    ASSERT_THAT(run.animals(), IsEmpty());
}

TEST(BattleAnimals, EachLevelPlacesItsWaveAtItsOwnPoints) {
    BattleRun run;
    for (int level = 1; level <= levelCount; ++level) {
        run.enter(level);
        // The level past the final one has counts in its row but places no animals.
        const int wanted = level > finalLevel ? 0 : run.state.ovce + run.state.mamuty;
        EXPECT_THAT(run.animals(), SizeIs(wanted)) << level;
        for (const auto& animal : run.animals()) {
            // The slot number is the third character of the name, so "ov1" gives 1. This works for
            // single digits only.
            const AnimalSlot slot{animal->breed().species, animal->name().at(2) - '0'};
            std::vector<Vec2> points;
            for (const GivenSpawnPoints& given : givenSpawnPoints()) {
                if (given.level != level || given.slot != slot) continue;
                points.assign(given.points.begin(), given.points.end());
            }
            EXPECT_THAT(points, Contains(animal->position())) << level << animal->name();
        }
        run.player.startLevel();
    }
}

TEST(BattleAnimals, AMammothIsSlowerThanASheep) {
    BattleRun run;
    run.play(10);
    for (const auto& animal : run.animals()) {
        const Vec2 before = animal->position();
        run.tick();
        // A sheep covers one unit in a tick and a mammoth two thirds of one.
        const double step = animal->name() == "ov1" ? 1 : 2.0 / 3;
        EXPECT_NEAR(distance(before, animal->position()), step, 1e-9) << animal->name();
    }
}

TEST(BattleAnimals, OneWaveFollowsTheLastDeathEvenThroughAPause) {
    BattleRun run;
    run.play(14);
    endWave(run);
    EXPECT_THAT(run.host.takeRecording().log, Contains("spp11").Times(3));
    run.player.press("pauseB");
    // Twice the longest delay leaves time for a second wave too, so finding exactly three animals
    // shows that the deaths armed just one.
    run.player.wait(2 * longestDelay);
    EXPECT_THAT(run.animals(), SizeIs(3));
    EXPECT_EQ(run.state.animalsKill, 0);
}

TEST(BattleAnimals, AWaveArmedOnOneLevelComesOnTheNext) {
    BattleRun run;
    run.play(7);
    endWave(run);
    // The level is entered but not started, and the wave armed on level 7 still arrives with the
    // four animals of level 8.
    run.enter(8);
    run.player.wait(longestDelay);
    EXPECT_THAT(run.animals(), SizeIs(4));
}

TEST(BattleAnimals, AMammothLeftOnALevelWithoutItsRouteWalksOnToItsWaypointAndStandsThere) {
    BattleRun run;
    run.play(10);
    // Changing level does not clear the herd: the mammoth of level 10 is still there.
    run.play(2);
    ASSERT_THAT(run.animals(), SizeIs(1));
    const auto mammoth = run.animals()[0];
    EXPECT_EQ(mammoth->name(), "ma1");
    const Vec2 start = mammoth->position();
    run.tick();
    EXPECT_NEAR(distance(start, mammoth->position()), 2.0 / 3, 1e-9);

    run.player.wait(60);
    const Vec2 place = mammoth->position();
    run.tick(30);
    EXPECT_EQ(mammoth->position(), place);
    EXPECT_FALSE(mammoth->child("telo").playing());
    const std::vector<Vec2>& waypoints = layoutOf(10).routes.at(1).waypoints;
    // The mammoth halts when its bounds meet the box around a waypoint, not on the exact point, so
    // the check is for overlap with any waypoint of its old route.
    EXPECT_TRUE(std::ranges::any_of(waypoints, [&](Vec2 waypoint) {
        return Route::boxAround(waypoint).overlaps(mammoth->bounds());
    }));
    endWave(run);
}

TEST(BattleAnimals, AMarkerKeepsItsProgressIntoTheNextLevelThatHasIt) {
    RouteMarkers markers;
    const auto waypointOn = [&](int level) {
        markers.lay(layoutOf(level).routes);
        return markers.find(slots::sheep1)->waypoint();
    };
    waypointOn(7);
    markers.find(slots::sheep1)->advance();
    EXPECT_EQ(waypointOn(8), layoutOf(8).routes[0].waypoints[1]);
    // Laying level 9 in between loses the progress, so level 10 begins at waypoint 0 again,
    // whereas going straight from 7 to 8 kept waypoint 1.
    markers.lay(layoutOf(9).routes);
    EXPECT_EQ(waypointOn(10), layoutOf(10).routes[0].waypoints[0]);
}

TEST(BattleAnimals, TurningToFaceUpHealsWoundsButUndoesNoKill) {
    BattleRun run;
    run.play(5);
    const auto sheep = run.animals().at(0);
    // Going by way of frame 2 makes this a real turn to frame 1 and not a stay on it.
    const auto turnUp = [&] {
        sheep->gotoAndStop(2);
        sheep->gotoAndStop(1);
    };
    EXPECT_FALSE(sheep->hit());
    turnUp();
    // A sheep falls at the second hit. This would be that hit, had the turn not healed the first
    // one.
    EXPECT_FALSE(sheep->hit());
    EXPECT_TRUE(sheep->hit());
    turnUp();
    // The kill is counted on a tick, so the turn before it has a chance to undo the kill and must
    // not.
    run.tick();
    EXPECT_EQ(run.state.animalsKill, 1);
}

}  // namespace
}  // namespace orvanta::battle
