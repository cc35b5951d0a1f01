/*
 * Runs trains over small layouts in steps of a thirtieth of a second and checks their speeds,
 * positions and events, then tests spawning, speed squares and hit tests. Railway joins the parts:
 * it builds the network from a level's blocks, writes the marker settings into it and sets the
 * trains on it. Stepping moves the trains and gathers their events, while a click alters a marker
 * and writes the settings again. The random seed is fixed, so a run repeats exactly.
 */
#include "gamecore/traffic/Traffic.h"

#include <gmock/gmock.h>

#include <set>

#include "gamecore/traffic/Controls.h"
#include "gamecore/traffic/HitTests.h"
#include "gamecore/traffic/Spawner.h"
#include "support/SmallLevels.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/TrackMarkers.h"

namespace orvanta {

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using Kind = TrafficEvent::Kind;
using namespace levels;

/// A run with nothing on show.
struct Railway {
    // The track has to be built first, since the settings are written into it and the trains are
    // placed on it. A level without data gives an empty layout.
    explicit Railway(const LevelRecord& level, SpeedLevel speed = SpeedLevel::slow)
        : markers(level.data.value_or(LevelLayout{}).markers), run(calcTrainSpeed(speed)) {
        network.buildTrack(level.data.value_or(LevelLayout{}).blocks, BlockData());
        applySettings();
        traffic.resetTrains(network, run, random);
        traffic.startTrains();
        spawner.resetSpawns(network);
    }

    // The network learns of a marker's setting through this call, so it must follow any change to
    // the markers.
    void applySettings() { applyMarkers(network, markers, {run.trainSpeed, run.trainHalfSpeed}); }

    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            for (const TrafficEvent& event : traffic.moveTrains(network, 1.0 / 30))
                events.push_back(event.kind);
        }
    }

    // Tests the condition before stepping, so one that already holds costs no step. After 3001
    // steps, about 100 seconds of running, it throws rather than loop for good.
    template <class Condition>
    void stepUntil(Condition done) {
        for (int steps = 0; !done(); ++steps) {
            if (steps > 3000) throw std::runtime_error("stepped in vain");
            step();
        }
    }

    // Acts on the last marker, so a layout must have one, and the square to be clicked must be
    // laid last.
    void clickSquare() {
        toggleSpeedMarker(markers.back());
        applySettings();
    }

    /// Spawn ticks until the next release.
    int ticksToRelease() {
        // Counting starts at 1 to include the tick that makes the release. The network needs a
        // line that spawns, or the loop finds no end.
        int ticks = 1;
        while (spawner.spawnTrain(traffic, network, random, Spawner::period) == 0) ++ticks;
        return ticks;
    }

    // Fails with an exception if there is no train. The nose and tail are bogie positions, 3.5
    // inside the ends of the train.
    Train& train() { return traffic.trains.at(0); }
    Vec2 nose() { return train().carriages.at(0).bogie1.pnt; }
    Vec2 tail() { return train().carriages.back().bogie2.pnt; }

    std::vector<LevelMarker> markers;
    RunSpeed run;
    TrackNetwork network;
    Traffic traffic;
    Spawner spawner;
    Random random{1};
    std::vector<Kind> events;
};

// The length of the direction does not matter, as it is scaled to the bogie distance of 21.7: a
// front at (10, 9.9) with direction (0, 1) puts the rear bogie at (10, 31.6).
Carriage carriageAt(Vec2 front, Vec2 backwards) {
    Carriage carriage;
    carriage.place({.pnt = front}, {.pnt = front + backwards.scaledTo(carBogieDist)});
    return carriage;
}

TEST(Traffic, AStartTrainGathersSpeedAndIsLedOffCarriageByCarriage) {
    Railway railway(small::oneLine());
    // With carriages 28.7 long, three of them reach from 28.7 to 114.8, and the outer bogies lie
    // 3.5 further in, at 32.2 and 111.3.
    EXPECT_NEAR(railway.nose().x, 4 * 28.7 - 3.5, 1e-9);
    EXPECT_NEAR(railway.tail().x, 28.7 + 3.5, 1e-9);

    // 21 steps, each longer than the last by 50 / 30 / 30, and 9 at full speed.
    railway.step(30);
    // The steps grow as 1 + 2 + ... + 21 = 231 units of 50 / 900, which makes 12.83. Speed is then
    // 21 * 50 / 30 = 35, and nine steps at that speed add 10.5, so the nose is at about 134.63.
    EXPECT_NEAR(railway.nose().x, 111.3 + 231 * 50.0 / 900 + 9 * 35.0 / 30, 1e-9);

    railway.stepUntil([&] { return railway.train().carriages[0].overflow; });
    // The overflow is noticed after a whole step, so the nose may be off by up to one step at full
    // speed.
    EXPECT_NEAR(railway.nose().x, 420, 35.0 / 30);
    railway.step();
    EXPECT_EQ(railway.train().carriages.size(), 2U);

    // Sixty steps cover 70, more than the 57.4 that the two remaining carriages measure. The train
    // reports being led off once, not once per carriage.
    railway.step(60);
    EXPECT_TRUE(railway.train().leftTheLevel);
    EXPECT_THAT(railway.events, ElementsAre(Kind::ledOff));
}

TEST(Traffic, AStopSignHoldsATrainUntilItIsSwitchedAndThenCannotCatchItAgain) {
    // Both speeds must end at the same place, about 20 short of the sign at 280, though the faster
    // train has more speed to lose.
    for (const SpeedLevel speed : {SpeedLevel::slow, SpeedLevel::express}) {
        Railway railway(small::oneLine(SpeedSetting::zero), speed);
        railway.step(300);
        EXPECT_EQ(railway.train().speed, 0);
        EXPECT_NEAR(railway.nose().x, 260, 3);

        railway.clickSquare();
        railway.step();
        // Switches the sign again one step after the release, while the train still stands before
        // it. A second stop among the events would mean that the sign had caught it again.
        railway.clickSquare();
        railway.step(300);
        EXPECT_THAT(railway.events, ElementsAre(Kind::stop, Kind::horn, Kind::ledOff));
    }
}

TEST(Traffic, ATrainStoppedTooLateForItsSignIsStillReleasedByIt) {
    Railway railway(small::oneLine(), SpeedLevel::express);
    // With just 4 left to the sign at 280, the train cannot stop in front of it and comes to rest
    // beyond. Its first carriage has its rear bogie past 280, so the nose is past 301.7, yet the
    // next click must still start it.
    railway.stepUntil([&] { return railway.nose().x >= 276; });
    railway.clickSquare();
    railway.step(30);
    EXPECT_EQ(railway.train().speed, 0);
    EXPECT_GT(railway.train().carriages[0].bogie2.pnt.x, 280) << "has passed the sign";

    railway.clickSquare();
    railway.step(60);
    EXPECT_GT(railway.train().speed, 0);
    EXPECT_THAT(railway.events, ElementsAre(Kind::stop, Kind::horn));
}

TEST(Traffic, SpeedSignsSlowATrainByTheSignAndSpeedItUpAfterIt) {
    Layout map;
    map.from(-7, 280, east)
        .toX(0)
        .train({.vehicles = 1})
        .toX(210)
        .square()
        .toX(350)
        .square()
        .toX(560);
    LevelLayout layout = map.build();
    // This marker is the sign at 210, as the speeds below show: the train is slow between 210 and
    // 350.
    layout.markers[1].spd = SpeedSetting::half;
    Railway railway({.data = layout});

    // The places must ascend, because one and the same train runs on through all of them. It is
    // still at full speed at 190 but already at half by 211, so the braking is done before the
    // sign. The gain in speed comes after the sign at 350 and is complete by 370.
    for (const auto& [x, speed] : {std::pair{190, 35.0}, {211, 17.5}, {349, 17.5}, {370, 35.0}}) {
        railway.stepUntil([&, place = x] { return railway.nose().x >= place; });
        EXPECT_EQ(railway.train().speed, speed) << "at " << x;
    }
}

TEST(Traffic, ATurnBackEndSendsATrainOutBackwardsAndAClosedEndKeepsIt) {
    Layout map;
    map.from(-7, 280, east).toX(0).train({.vehicles = 2}).toX(280).turnBack();
    LevelLayout layout = map.build();

    Railway turning({.data = layout});
    // A negative speed means that the train runs backwards.
    turning.stepUntil([&] { return turning.train().speed < 0; });
    EXPECT_NEAR(turning.nose().x, 260, 3);
    // Running backwards, the train loses its carriages from the rear, so the engine is the last
    // one left. Its front bogie still lies to the east, as it has not turned round.
    turning.stepUntil([&] { return turning.train().carriages.size() == 1; });
    EXPECT_EQ(turning.train().carriages[0].kind, CarriageKind::engine);
    EXPECT_NEAR(turning.nose().x - turning.tail().x, carBogieDist, 1e-9);
    turning.step(60);
    EXPECT_THAT(turning.events, ElementsAre(Kind::ledOff));

    layout.markers.back().closed = true;
    Railway closed({.data = layout});
    closed.step(600);
    EXPECT_NEAR(closed.nose().x, 260, 3);
    // The number of stops is left open, but no other event may occur.
    EXPECT_THAT(closed.events, testing::Each(Kind::stop));
}

TEST(Traffic, ASwitchIsLockedForAsLongAsATrainStandsOverIt) {
    Railway railway(small::fork());
    const auto throwSwitch = [&] {
        // The trains are passed along because the throw is refused while one stands over the
        // switch. Applying the settings afterwards brings a successful throw into the network.
        const SwitchThrow result =
            toggleSwitchMarker(railway.markers.back(), railway.network, railway.traffic.trains);
        railway.applySettings();
        return result;
    };

    // One step covers 35 / 30 = 1.17, so the nose is at most at 209.17 here and has not reached
    // the switch at 210.
    railway.stepUntil([&] { return railway.nose().x > 208; });
    EXPECT_EQ(throwSwitch(), SwitchThrow::thrown);
    railway.stepUntil([&] { return railway.nose().x > 210; });
    EXPECT_EQ(throwSwitch(), SwitchThrow::refused);
    // The first step that takes the rear bogie past 210 does not yet free the switch. The next one
    // does.
    railway.stepUntil([&] { return railway.tail().x > 210; });
    EXPECT_EQ(throwSwitch(), SwitchThrow::refused);
    railway.step();
    EXPECT_EQ(throwSwitch(), SwitchThrow::thrown);

    railway.step(100);
    EXPECT_NEAR(railway.tail().y, 322, 1e-9);
}

TEST(Traffic, ACopyForeseesAHeadOnCrashWhichWrecksEachTrainOnce) {
    Railway railway(small::headOn());
    // The copy must share no state with the original: it runs to the crash while the original
    // train stays unharmed.
    Railway forecast = railway;
    forecast.step(300);
    EXPECT_THAT(forecast.events, ElementsAre(Kind::crash, Kind::crash));
    EXPECT_FALSE(railway.train().crashed);

    railway.stepUntil([&] { return railway.train().crashed; });
    // The crash is noticed after a whole step, hence the margin of one step beyond 275.
    EXPECT_THAT(railway.nose().x, AllOf(Ge(275), Le(275 + 35.0 / 30)));
    railway.step(12);
    EXPECT_EQ(railway.train().speed, 0);
    // Exact equality holds because both runs take the same steps from the same state, so a
    // forecast can be relied on to the last digit.
    EXPECT_EQ(railway.nose(), forecast.nose());
}

TEST(Traffic, ATrainRunsIntoItsOwnTailOnALoopOnlyIfItIsLongEnough) {
    // Three left turns lead the line back across itself on its way down to y = 420. Seven
    // carriages measure 200.9 and still cover the crossing when the front returns, whereas four
    // measure 114.8 and are clear of it.
    for (const int vehicles : {4, 7}) {
        Layout map;
        map.from(-7, 280, east)
            .toX(0)
            .train({.vehicles = vehicles})
            .toX(308)
            .left(21)
            .straight(7)
            .left(21)
            .left(21)
            .toY(420);
        Railway railway({.data = map.build()});
        railway.step(900);
        EXPECT_THAT(railway.events, ElementsAre(vehicles == 7 ? Kind::crash : Kind::ledOff));
    }
}

TEST(Traffic, ATrainThatDoesNotFitIsNotMade) {
    Layout map;
    // The three carriages of the first test reach to 114.8, which is beyond the end of this line
    // at 105.
    map.from(-7, 280, east).toX(0).train({.vehicles = 3}).toX(105);
    Railway railway({.data = map.build()});
    // A train without room gives null and leaves no record. The empty list also shows that
    // starting the trains made none.
    EXPECT_EQ(railway.traffic.AddTrain(railway.network, 0, 1, railway.random), nullptr);
    EXPECT_TRUE(railway.traffic.trains.empty());
}

TEST(Spawner, ReleasesAtFullSpeedAfterTheGapAndReusesTheRecordsOfTrainsThatLeft) {
    Layout map;
    // Gaps run from 4 to 6 carriage lengths and trains from 2 to 3 carriages, as the sets gathered
    // below confirm.
    map.from(0, 280, east).spawn({4, 6}, {2, 3}).toX(210);
    Railway railway({.data = map.build()});
    EXPECT_LE(railway.ticksToRelease(), 14);

    std::set<int> gaps;
    std::set<std::size_t> lengths;
    // Forty releases are enough for every gap and length to turn up with the fixed seed. The train
    // found at index 0 is a new one each time, and its speed and distance show that nothing is
    // left over from the one before.
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(railway.train().speed, 35);
        EXPECT_EQ(railway.train().totalDistance, 0);
        railway.stepUntil([&] { return railway.train().leftTheLevel; });
        const double distance = railway.ticksToRelease() * 35 * Spawner::period;
        // Read after the release, so that it counts the new train's carriages. Dividing drops the
        // part of a length that whole ticks overshoot: a distance from 229.6 up to 258.3 counts as
        // 8 lengths, and 3 carriages leave a gap of 5.
        const std::size_t cars = railway.train().carriages.size();
        lengths.insert(cars);
        gaps.insert(static_cast<int>(distance / carLength) - static_cast<int>(cars));
    }
    EXPECT_THAT(gaps, ElementsAre(4, 5, 6));
    EXPECT_THAT(lengths, ElementsAre(2, 3));
    EXPECT_EQ(railway.traffic.trains.size(), 1U);
}

TEST(Controls, ASpeedSquareStepsToTheNextSettingThatItAllows) {
    using enum SpeedSetting;
    // The round goes from norm to half to zero and back to norm, passing over settings the marker
    // does not allow. From half with norm alone allowed it skips zero, and a marker that allows
    // nothing keeps its setting.
    const struct {
        LevelMarker marker;
        SpeedSetting next;
    } cases[] = {
        {{.spd = norm, .normSpd = true, .halfSpd = true, .zeroSpd = true}, half},
        {{.spd = half, .normSpd = true, .halfSpd = true, .zeroSpd = true}, zero},
        {{.spd = half, .normSpd = true}, norm},
        {{.spd = zero, .halfSpd = true}, half},
        {{.spd = norm}, norm},
    };
    // Taken by value, because the toggle alters the marker and the table is constant.
    for (auto [marker, next] : cases) {
        toggleSpeedMarker(marker);
        EXPECT_EQ(marker.spd, next);
    }
}

TEST(HitTests, CarriagesHitWhereTheirOutlinesCrossAndCowsByTwoEdgesOnly) {
    // Its bogies are at x = 0 and x = 21.7.
    const Carriage level = carriageAt({0, 0}, {1, 0});
    EXPECT_TRUE(carriageHitTest(level, carriageAt({10, 9.9}, {0, 1})));
    EXPECT_FALSE(carriageHitTest(level, carriageAt({10, 10.1}, {0, 1})));
    // The slanting carriage runs from (-7, 7) away to about (-22.3, 22.3), past the corner of the
    // level one, so a test of bounding boxes alone would wrongly report a hit.
    EXPECT_FALSE(carriageHitTest(level, carriageAt({-7, 7}, {-1, 1}))) << "only the boxes overlap";

    const auto hitsCow = [](const Carriage& carriage, Vec2 cow) {
        return carriageCowHitTest(carriage, cow, Rect{cow.x, cow.y}.widened(8));
    };
    EXPECT_TRUE(hitsCow(level, {2, 3}));
    EXPECT_FALSE(hitsCow(level, {11, 3})) << "between the two short edges";
    // The cow is again about midway between the bogies and 3 to the side, but here it is hit.
    // Which two edges count therefore depends on how the carriage lies.
    EXPECT_TRUE(hitsCow(carriageAt({0, 0}, {0, 1}), {3, 11}));
}

}  // namespace

}  // namespace orvanta
