/*
 * Takes one level from loading to its end. Loading assembles the map and resets the counters, but
 * nothing moves until `runLevel` has placed the trains and raised the shared running flag that the
 * frame calls test. Each fixed step yields traffic events, which become sounds, marks and counts.
 * A run ends through either the clear or the failure, whose guards exclude each other, and the
 * matching callback is told last.
 */
#include "gamecore/LevelRun.h"

#include <utility>

#include "gamecore/Scoring.h"
#include "runtime/Runtime.h"

namespace orvanta {

namespace {

constexpr double secondsFromCrashToFailure = 4;

}  // namespace

// `map_` receives `traffic_`, which the class declares before it and which is therefore already
// built.
LevelRun::LevelRun(Runtime& runtime, Common& com, GFrame& frame, GameState& game, GameSound& sound,
                   LevelEndings endings)
    : com_(com),
      frame_(frame),
      random_(runtime.random),
      game_(game),
      sound_(sound),
      endings_(std::move(endings)),
      map_(runtime, com, frame, traffic_, game, sound) {}

bool LevelRun::loadLevel(int levelId) {
    destroyLevel();
    // Ids count from 1, so level 1 is at index 0.
    level_ = com_.levelData.levelList.at(levelId - 1);
    levelId_ = levelId;
    // Comes after `levelId_` is set, because `isLastLevel` reads it.
    sound_.setLastLevel(isLastLevel());
    return dataLoaded(*level_);
}

bool LevelRun::dataLoaded(LevelRecord& record) {
    if (!record.data) return false;
    map_.assemble(*record.data, levelId_);
    startLevel();
    return true;
}

// Needs an assembled map, whose cow markers place the herds. It sets no trains off; that is left
// to `runLevel`.
void LevelRun::startLevel() {
    game_.resetLevel();
    map_.resetParticles();
    map_.herds.resetCows(map_.blocks.cowMarkers());
    if (level_->airplane) map_.flyOver.addAirplane(*level_->airplane);
}

void LevelRun::runLevel() {
    // Until a speed has been chosen, the level runs slow.
    const SpeedLevel level = game_.levelSpeed.value_or(SpeedLevel::slow);
    const RunSpeed speed = calcTrainSpeed(level);
    game_.levelSpeedBonus = calcLevelTrainSpeedBonus(level);
    com_.trainSpeed = speed.trainSpeed;
    com_.trainHalfSpeed = speed.trainHalfSpeed;

    // The start trains come first, so they are laid through the switches as the last run left them.
    traffic_.resetTrains(com_.network, speed, random_);
    spawner_.resetSpawns(com_.network);
    traffic_.startTrains();
    map_.trains.show(traffic_);
    map_.squares.resetMarkers();

    sound_.playAmbient();
    // Raised last: from here on the frame calls act on the trains and spawns prepared above.
    com_.runningLevel = true;
}

// `level_` and `levelId_` are kept, so the record can still be read after the level is gone.
void LevelRun::destroyLevel() {
    com_.runningLevel = false;
    traffic_.removeTrains();
    spawner_ = {};
    map_.trains.show(traffic_);
    map_.clear();
}

void LevelRun::fixFrame(double step) {
    if (!com_.isRunningLevel()) return;
    for (const TrafficEvent& event : traffic_.moveTrains(com_.network, step)) report(event);
    map_.smoke.emitParticles(traffic_.trains);
}

void LevelRun::spawnFrame(double dt) {
    if (!com_.isRunningLevel() || !game_.enableSpawn) return;
    // Tested once for all spawn points, so the count can end a little above the total.
    if (game_.spawnTrainCount >= level_->totalTrains) return;
    // With 20 trains in total and 19 released, three points releasing one each bring the count to
    // 22.
    game_.spawnTrainCount += spawner_.spawnTrain(traffic_, com_.network, random_, dt);
}

void LevelRun::cowHitFrame() {
    if (com_.isRunningLevel()) map_.herds.cowHitFrame(traffic_.trains);
}

// Train pictures and smoke are updated even after the run has ended, while cows and airplane stand
// still.
void LevelRun::animate(double dt) {
    map_.trains.show(traffic_);
    map_.smoke.updateParticles(dt);
    if (!com_.isRunningLevel()) return;
    map_.herds.updateCows(dt);
    map_.flyOver.updateAirplane(dt);
}

void LevelRun::checkCleared() {
    if (com_.isRunningLevel() && game_.clearedCount >= level_->totalTrains) levelCleared();
}

void LevelRun::report(const TrafficEvent& event) {
    switch (event.kind) {
        case TrafficEvent::Kind::horn: sound_.playSfx(Sfx::horn); break;
        case TrafficEvent::Kind::stop: sound_.playSfx(Sfx::stop); break;
        case TrafficEvent::Kind::crash: trainCrashed(event.point); break;
        case TrafficEvent::Kind::ledOff: ++game_.clearedCount; break;
    }
}

void LevelRun::trainCrashed(Vec2 point) {
    crashEvent();
    sound_.playSfx(Sfx::crash);
    map_.marks.playEffect(InkEffect::crash, point);
    // Every crash is heard and marked, but only the first starts the countdown; otherwise each
    // would add a timer of its own.
    if (game_.trainCrashed) return;

    game_.trainCrashed = true;
    game_.menuDisabled = true;
    // The running flag stays up meanwhile, so the trains keep moving for these 4 seconds.
    frame_.addTimer(secondsFromCrashToFailure, [this] { levelFailed(); });
}

void LevelRun::crashEvent() {
    game_.trainCollision = true;
    game_.enableSpawn = false;
}

void LevelRun::levelCleared() {
    // After a crash the level is lost, even if enough trains are led off before the timer fires.
    if (game_.levelCleared || game_.levelFailed || game_.trainCrashed) return;
    game_.levelCleared = true;
    com_.runningLevel = false;
    // Scored before the callback, which may then show the result.
    calculateScore(game_, *level_, com_.levelData.levelList);
    endings_.cleared();
}

void LevelRun::levelFailed() {
    if (game_.levelFailed || game_.levelCleared) return;
    // Gives the way out back before the failure is announced.
    game_.menuDisabled = false;
    game_.levelFailed = true;
    com_.runningLevel = false;
    endings_.failed();
}

}  // namespace orvanta
