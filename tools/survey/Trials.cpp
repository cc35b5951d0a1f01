/*
 * Plays one attempt with a range of seeds on several threads, then counts the endings in seed
 * order, so the tally does not depend on which thread finished first.
 */
#include "survey/Trials.h"

#include <atomic>
#include <future>

namespace orvanta::autoplay {
namespace {

struct Ending {
    GameState state;
    std::string account;
};

// The attempt is taken by value, so each run sets the seed on its own copy.
Ending playOut(Attempt attempt, std::uint64_t seed) {
    attempt.host.seed = seed;
    LevelPlay play(attempt);
    play.playOut();
    return {play.state(), "seed " + std::to_string(seed) + ": " + play.account()};
}

}  // namespace

Tally Trials::run(const Attempt& attempt) const {
    std::vector<Ending> endings(seeds);
    std::atomic<int> next = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once, so no two workers write the same slot.
        for (int i = next++; i < seeds; i = next++) endings[i] = playOut(attempt, firstSeed + i);
    };
    std::vector<std::future<void>> workers(jobs);
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Rethrows whatever a run threw.
    for (auto& worker : workers) worker.get();

    Tally tally{.runs = seeds};
    for (const Ending& ending : endings) {
        if (ending.state.levelCleared) {
            ++tally.cleared;
            tally.clicks += ending.state.clickCount;
        }
        // A hands-off run should fail and a played one should clear, so equal flags mean a
        // surprise.
        if (ending.state.levelCleared == attempt.handsOff)
            tally.surprises.push_back(ending.account);
    }
    return tally;
}

}  // namespace orvanta::autoplay
