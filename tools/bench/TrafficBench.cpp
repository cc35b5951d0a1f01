/*
 * Times one physics step of the train traffic at its heaviest. Both benchmarks first play a layout
 * forward with the spawner, keep a copy of the network and traffic from the moment when most
 * carriages move, and then time `moveTrains` from that copy. One searches the catalogue for its
 * busiest level, the other builds a packed map of its own.
 */
#include <benchmark/benchmark.h>

#include "catalogue/layout/Layout.h"
#include "gamecore/GameArea.h"
#include "gamecore/traffic/Spawner.h"
#include "trackmodel/Common.h"

namespace orvanta {

namespace {

using namespace levels;

constexpr double step = 1.0 / physicsFrameRate;

struct Moment {
    TrackNetwork network;
    Traffic traffic;

    [[nodiscard]] std::size_t movingCarriages() const {
        std::size_t count = 0;
        for (const Train& train : traffic.trains)
            count += train.moving() ? train.carriages.size() : 0;
        return count;
    }
};

/// The most traffic that a layout sees in two minutes without a player.
Moment busiestMoment(const LevelLayout& layout) {
    const RunSpeed speed = calcTrainSpeed(SpeedLevel::slow);
    Random random(1);
    Moment now;
    now.network.buildTrack(layout.blocks, BlockData());
    applyMarkers(now.network, layout.markers, {speed.trainSpeed, speed.trainHalfSpeed});
    now.traffic.resetTrains(now.network, speed, random);
    now.traffic.startTrains();
    Spawner spawner;
    spawner.resetSpawns(now.network);

    Moment busiest = now;
    // 120 simulated seconds, since `step` is one second divided by `physicsFrameRate`.
    for (int i = 0; i < 120 * physicsFrameRate; ++i) {
        spawner.spawnTrain(now.traffic, now.network, random, step);
        now.traffic.moveTrains(now.network, step);
        // Nobody prevents collisions here. Crashed trains go before the count, so they never add
        // to a peak and are not part of a copy taken below.
        std::erase_if(now.traffic.trains, [](const Train& train) { return train.crashed; });
        // Strictly greater, so the first of several equal peaks stays and copies are made only for
        // a new one.
        if (now.movingCarriages() > busiest.movingCarriages()) busiest = now;
    }
    return busiest;
}

void measureSteps(benchmark::State& state, const Moment& moment) {
    Traffic traffic;
    int steps = 0;
    for ([[maybe_unused]] auto round : state) {
        // Starts again from the busy moment after each simulated second, before the traffic can
        // thin out. The first round has `steps` at 0, which fills the empty `traffic`. The copy is
        // timed too, spread over `physicsFrameRate` steps.
        if (steps++ % physicsFrameRate == 0) traffic = moment.traffic;
        benchmark::DoNotOptimize(traffic.moveTrains(moment.network, step));
    }
    state.counters["carriages"] = static_cast<double>(moment.movingCarriages());
}

/// Budget: 20 microseconds, the collision test included.
void fixedStepOfTheBusiestLevel(benchmark::State& state) {
    const LevelData catalogue;
    Moment busiest;
    for (const LevelRecord* level : catalogue.levelList) {
        const Moment moment = busiestMoment(level->data.value());
        if (moment.movingCarriages() > busiest.movingCarriages()) busiest = moment;
    }
    measureSteps(state, busiest);
}
BENCHMARK(fixedStepOfTheBusiestLevel);

/// A map packed with long trains on winding lines, which no level should come near.
void fixedStepOfAPackedMap(benchmark::State& state) {
    Layout map;
    // Six rows, at y = 0, 84, 168, 252, 336 and 420.
    for (int y = 0; y < 504; y += 84) {
        Line line = map.from(-42, y, east).spawn(2, 6).toX(126);
        line.fork().bendRight();
        line.straight(63).shiftRight(21).straight(105).bendRight().bendLeft().toX(735);
    }
    measureSteps(state, busiestMoment(map.build()));
}
BENCHMARK(fixedStepOfAPackedMap);

}  // namespace

}  // namespace orvanta
