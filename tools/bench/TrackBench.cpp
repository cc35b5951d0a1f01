/*
 * Times a walk along a track, the building of a network and the making of the whole track model.
 * The maps are laid out ahead of the timed loops, so their cost stays out of the figures, and each
 * result is handed to DoNotOptimize so that the compiler cannot drop the work.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "catalogue/layout/Layout.h"
#include "trackmodel/Common.h"

namespace orvanta {
namespace {

using namespace levels;

/// Budget: 1 microsecond.
void walk200ThroughCurvesAndASwitch(benchmark::State& state) {
    Layout map;
    Line line = map.from(0, 0, east).right(42).straight(21);
    line.fork({.leads = Way::branch}).left(42).bendRight().straight(42);
    line.straight(63);
    TrackNetwork network;
    network.buildTrack(map.build().blocks, BlockData());

    // The map starts at 0, 0, so a point less than one unit from there is where the walk sets off.
    const auto start =
        std::find_if(network.trackPoints.begin(), network.trackPoints.end(),
                     [](const TrackPoint& point) { return point.position().length() < 1; });
    const int from = static_cast<int>(start - network.trackPoints.begin());
    for ([[maybe_unused]] auto round : state) {
        FollowTrackResult walk = network.followTrack(from, start->entryNeighbour(), 0, 200);
        benchmark::DoNotOptimize(walk);
    }
}
BENCHMARK(walk200ThroughCurvesAndASwitch);

/// Budget: 2 milliseconds.
void buildNetworkOf104Blocks(benchmark::State& state) {
    Layout map;
    // Thirteen rows of eight pieces make the 104 blocks. The rows start 42 units apart, from 0 to
    // 504.
    for (int row = 0; row < 13; ++row) {
        Line line = map.from(0, 42 * row, east).straight(126).shiftLeft(21).bendRight();
        line.straight(42).bendLeft().left(42).right(63).straight(63);
    }
    const LevelLayout layout = map.build();
    const BlockData prototypes;
    for ([[maybe_unused]] auto round : state) {
        // A new network each round means that every build starts from nothing; destroying it is
        // timed too.
        TrackNetwork network;
        network.buildTrack(layout.blocks, prototypes);
        benchmark::DoNotOptimize(network);
    }
}
BENCHMARK(buildNetworkOf104Blocks)->Unit(benchmark::kMillisecond);

// Both the construction and the destruction of the model fall inside the timed loop.
void makeTrackModel(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Common com;
        benchmark::DoNotOptimize(com.levelData);
    }
}
BENCHMARK(makeTrackModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
