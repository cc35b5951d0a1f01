#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "runtime/math/Random.h"
#include "runtime/time/Timers.h"
#include "second_game/BattleState.h"
#include "second_game/levels/SpawnPointSet.h"
#include "second_game/levels/WaveRule.h"

namespace orvanta::battle {

class Herd;

/// Places the animals, wave after wave. Each level has a one-shot timer that runs on real time,
/// through a pause and even into another level, where it brings the wave of the level that armed
/// it.
class Waves {
public:
    Waves(BattleState& state, Herd& herd, Timers& timers, Random& random)
        : state_(state), herd_(herd), timers_(timers), random_(random) {}

    /// Takes the level's spawn points, and gives it a new timer that is not started.
    void prepare(int level);
    /// Places a wave by the level's rule, with the counts and spawn points that hold now.
    void spawnn(int level);
    /// Arms the level's next wave.
    void spawn(int level);

    /// A running timer goes on unchanged, and one that was never armed brings nothing.
    void startTimer(int level);
    void stopTimer(int level);

private:
    struct WaveTimer {
        std::int64_t delay = 0;
        bool armed = false;
        Subscription running;
    };

    WaveTimer& timer(int level) { return *timer_.at(level - 1); }
    void renewTimer(int level);
    void fire(int level);
    void place(Species species, int count, HerdRule rule, std::span<const int> draws);
    int drawPoint();

    BattleState& state_;
    Herd& herd_;
    Timers& timers_;
    Random& random_;
    std::map<AnimalSlot, SpawnPointSet> spawnPoints_;
    std::array<std::unique_ptr<WaveTimer>, levelCount> timer_;
    /// Timers that were replaced while they ran, and still fire.
    std::vector<std::unique_ptr<WaveTimer>> replaced_;
};

}  // namespace orvanta::battle
