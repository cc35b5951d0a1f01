/*
 * Places a level's animals in waves, by the rule from `waveRule` and the spawn points gathered in
 * `spawnPoints_`. `prepare` must come first, since `timer` dereferences an entry that is null
 * until `renewTimer` fills it. `spawn` then arms and starts the timer, whose callback reaches
 * `spawnn` through `fire`. `state_.respawn` is the shared latch: `fire` sets it and refuses to
 * bring another wave until `spawn` clears it.
 */
#include "second_game/field/Waves.h"

#include <cmath>

#include "second_game/field/Herd.h"

namespace orvanta::battle {

namespace {

constexpr int shortestDelay = 1;
constexpr int longestDelay = 12;

/// Rounds to the nearest, so the two ends come half as often as the others.
int drawBetween(Random& random, int least, int most) {
    return static_cast<int>(std::floor(random.next() * (most - least) + least + 0.5));
}

}  // namespace

void Waves::prepare(int level) {
    for (const GivenSpawnPoints& given : givenSpawnPoints()) {
        if (given.level == level) spawnPoints_[given.slot] = given.points;
    }
    renewTimer(level);
}

void Waves::spawnn(int level) {
    const WaveRule& rule = waveRule(level);
    // Levels 19 to 21 have one sheep slot and two mammoth slots, so three points are drawn: the
    // sheep use draw 0, and the subspan from 1 leaves draws 1 and 2 to the mammoths.
    std::vector<int> vyber(rule.sheep.slots + rule.mammoths.slots);  // "choice"
    for (int& point : vyber) point = drawPoint();
    if (rule.resetsKills) state_.animalsKill = 0;
    place(Species::sheep, state_.ovce, rule.sheep, vyber);
    place(Species::mammoth, state_.mamuty, rule.mammoths,
          std::span(vyber).subspan(rule.sheep.slots));
}

void Waves::spawn(int level) {
    state_.respawn = false;
    timer(level).armed = true;
    startTimer(level);
}

void Waves::startTimer(int level) {
    WaveTimer& started = timer(level);
    if (started.running.active()) return;
    // `armed` is read when the timer fires, so one that was started unarmed can still be armed
    // while it runs.
    started.running = timers_.after(started.delay, [this, level, &started] {
        if (started.armed) fire(level);
    });
}

void Waves::stopTimer(int level) {
    timer(level).running.cancel();
}

void Waves::renewTimer(int level) {
    auto& current = timer_.at(level - 1);
    // The callback of a running timer holds a reference to it, so the old one must be kept alive
    // here.
    if (current) replaced_.push_back(std::move(current));
    std::erase_if(replaced_, [](const auto& old) { return !old->running.active(); });
    current = std::make_unique<WaveTimer>();
    current->delay = 1000 * drawBetween(random_, shortestDelay, longestDelay);
}

void Waves::fire(int level) {
    if (state_.respawn) return;
    renewTimer(level);
    state_.respawn = true;
    spawnn(level);
}

void Waves::place(Species species, int count, HerdRule rule, std::span<const int> draws) {
    const auto point = [&](int slot, int draw) { return spawnPoints_[{species, slot}].at(draw); };
    for (int number = 1; number <= count; ++number) {
        const AnimalSlot slot{species, number};
        switch (rule.placing) {
            case Placing::none: return;
            case Placing::together: herd_.add(slot, point(1, draws[0])); break;
            case Placing::drawnAfresh: herd_.add(slot, point(1, drawPoint())).wake(); break;
            case Placing::bySlot:
                // Animals beyond the slots have no draw of their own to read, and get a default
                // `Vec2`.
                herd_.add(slot, number <= rule.slots ? point(number, draws[number - 1]) : Vec2{});
                break;
        }
    }
}

int Waves::drawPoint() {
    return drawBetween(random_, 0, std::tuple_size_v<SpawnPointSet> - 1);
}

}  // namespace orvanta::battle
