#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>

#include "autoplay/railway/LevelPlay.h"
#include "autoplay/railway/Records.h"
#include "host/headless/NullRenderer.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {
namespace {

using autoplay::LevelPlay;

constexpr int levelCount = 29;
constexpr int tickMilliseconds = 16;
constexpr Vec2 windowSize{1080, 840};

template <class Work>
double millisecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// Reports the mean and the worst of one figure that is taken on every level.
template <class Measure>
void overAllLevels(benchmark::State& state, Measure measure) {
    double sum = 0;
    double worst = 0;
    for ([[maybe_unused]] auto round : state) {
        for (int levelId = 1; levelId <= levelCount; ++levelId) {
            const double figure = measure(levelId);
            sum += figure;
            if (figure <= worst) continue;
            worst = figure;
            state.SetLabel("worst on level " + std::to_string(levelId));
        }
    }
    state.counters["mean"] = sum / levelCount;
    state.counters["worst"] = worst;
}

Screens& screensOf(HeadlessHost& host) {
    return railwayDocument(host.stage()).game().screens();
}

/// Budget: 2, which is 500 times real time. Whole runs at 60 ticks a second, left to themselves.
void millisecondsPerSecondOfHeadlessPlay(benchmark::State& state) {
    overAllLevels(state, [](int levelId) {
        LevelPlay play({.record = autoplay::recordAt(levelId)});
        int ticks = 0;
        const double took = millisecondsFor([&] {
            for (; !play.state().levelFailed && !play.state().levelCleared; ++ticks) {
                play.host().tick(tickMilliseconds);
            }
        });
        return took * 1000 / (ticks * tickMilliseconds);
    });
}
BENCHMARK(millisecondsPerSecondOfHeadlessPlay)->Iterations(1);

/// Takes a figure from a level in full swing on a large screen.
template <class Measure>
void inMidPlay(benchmark::State& state, Measure measure) {
    overAllLevels(state, [&](int levelId) {
        LevelPlay play(
            {.record = autoplay::recordAt(levelId), .host = {.outputSize = Vec2{1920, 1080}}});
        play.playFor(30);
        return measure(play.host());
    });
}

/// Budget: 1. A tick and all of the drawing but the graphics driver's share.
void millisecondsOfOwnWorkPerFrame(benchmark::State& state) {
    inMidPlay(state, [](HeadlessHost& host) {
        constexpr int frames = 120;
        NullRenderer renderer;
        host.stage().render(renderer);
        return millisecondsFor([&] {
                   for (int i = 0; i < frames; ++i) {
                       host.tick(tickMilliseconds);
                       host.stage().render(renderer);
                   }
               }) /
               frames;
    });
}
BENCHMARK(millisecondsOfOwnWorkPerFrame)->Iterations(1);

/// Budget: 50. The first frame also flattens the layers, so the second is counted.
void drawCallsPerFrame(benchmark::State& state) {
    inMidPlay(state, [](HeadlessHost& host) {
        host.shot();
        host.tick(tickMilliseconds);
        host.shot();
        return host.drawCalls();
    });
}
BENCHMARK(drawCallsPerFrame)->Iterations(1);

/// From the selection to the drawn start screen. Reading the picture back is counted as well.
double millisecondsToOpen(HeadlessHost& host, int levelId) {
    screensOf(host).showSelectLevelScreen();
    host.shot();
    return millisecondsFor([&] {
        screensOf(host).startGame(levelId);
        host.shot();
    });
}

/// Budget: 100. Each level is the first that a fresh app opens.
void millisecondsToOpenALevelFirst(benchmark::State& state) {
    overAllLevels(state, [](int levelId) {
        HeadlessHost host(railwayApp({}), {.outputSize = windowSize});
        host.shot();
        return millisecondsToOpen(host, levelId);
    });
}
BENCHMARK(millisecondsToOpenALevelFirst)->Iterations(1);

/// Budget: 50.
void millisecondsToOpenALevelAgain(benchmark::State& state) {
    HeadlessHost host(railwayApp({}), {.outputSize = windowSize});
    overAllLevels(state, [&](int levelId) {
        millisecondsToOpen(host, levelId);
        return millisecondsToOpen(host, levelId);
    });
}
BENCHMARK(millisecondsToOpenALevelAgain)->Iterations(1);

/// Budget: no growth. The first rounds through the levels fill the caches.
void heapAfter1000LoadsAndRestarts(benchmark::State& state) {
    HeadlessHost host(railwayApp({}));
    Screens& screens = screensOf(host);
    const auto heapAfterRounds = [&](int rounds) {
        for (int load = 0; load < rounds * levelCount; ++load) {
            screens.startGame(1 + load % levelCount);
            screens.chooseSpeed(SpeedLevel::express);
            host.tick(tickMilliseconds, 60);
            screens.restartLevel();
            host.shot();
            host.takeRecording();
        }
        const auto heap = ::mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
    };
    for ([[maybe_unused]] auto round : state) {
        state.counters["KiB before"] = heapAfterRounds(3);
        state.counters["KiB after"] = heapAfterRounds(35);
    }
}
BENCHMARK(heapAfter1000LoadsAndRestarts)->Iterations(1);

}  // namespace
}  // namespace orvanta
