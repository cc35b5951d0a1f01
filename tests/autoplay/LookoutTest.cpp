/*
 * Runs real traffic over a small railway and compares where the lookout believes each train to be
 * with where its bogies are. Trains are spawned, then moved, and only then observed, so both sides
 * describe the same instant.
 */
#include "autoplay/planner/Lookout.h"

#include <gtest/gtest.h>

#include "catalogue/layout/Layout.h"
#include "gamecore/traffic/Spawner.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/TrackMarkers.h"

namespace orvanta::autoplay {
namespace {

using namespace levels;

/// A line that forks, a shuttle and a ring.
LevelLayout fixture() {
    // The ring closes on its start: from (252, 420) two right turns of 63 lead to (252, 546), the
    // straight to (126, 546), two more turns to (126, 420), and the last straight back to (252,
    // 420).
    Layout map;
    Line main = map.from(0, 0, east).spawn(9, 3).toX(280);
    main.fork().right(63).toY(280);
    main.toX(700);
    map.from(0, 350, east).turnBack().toX(70).train({3}).toX(350).turnBack();
    Line ring = map.from(252, 420, east).train({3});
    ring.right(63).right(63).straight(126).right(63).right(63).straight(126).closeRing();
    return map.build();
}

void expectItsCoursesPassBothEnds(const Runner& runner, const Train& train) {
    const Vec2 front = train.carriages.front().bogie1.pnt;
    const Vec2 back = train.carriages.back().bogie2.pnt;
    for (const Course* course : runner.courses) {
        // A train with negative speed runs tail first, so its nose is the last bogie of its last
        // carriage.
        const Vec2 nose = course->position(runner.nose);
        EXPECT_LT(distance(nose, train.speed > 0 ? front : back), 3) << "at " << runner.since;
    }
}

TEST(Lookout, KnowsWhereEachTrainIsAndWhichWayItRuns) {
    const LevelLayout layout = fixture();
    const RunSpeed speed = calcTrainSpeed(SpeedLevel::slow);
    TrackNetwork network;
    network.buildTrack(layout.blocks, BlockData());
    applyMarkers(network, layout.markers, {});
    Random random(1);
    Traffic traffic;
    traffic.resetTrains(network, speed, random);
    traffic.startTrains();
    Spawner spawner;
    spawner.resetSpawns(network);
    Atlas atlas(network, layout.markers, Pace(speed));
    Lookout lookout(atlas);

    for (int step = 0; step < 120 * physicsFrameRate && !HasFailure(); ++step) {
        const int spawned = spawner.spawnTrain(traffic, network, random, stepSeconds);
        traffic.moveTrains(network, stepSeconds);
        // Newcomers are asked for in each step, ahead of the skip below, so the count has to match
        // the spawner's step by step.
        EXPECT_EQ(std::ssize(lookout.spotNewcomers(traffic.trains)), spawned);
        // The planner looks only now and then, and may miss a whole turn.
        if (step % 53 != 0) continue;
        for (const Train& train : traffic.trains) {
            if (train.carriages.size() < 3 || train.speed == 0) continue;
            // Handing over one train at a time ties the single runner expected back to that train.
            const auto runners = lookout.locate({&train, 1}, layout.markers, step * stepSeconds);
            ASSERT_EQ(runners.size(), 1U);
            expectItsCoursesPassBothEnds(runners.front(), train);
        }
    }
}

}  // namespace
}  // namespace orvanta::autoplay
