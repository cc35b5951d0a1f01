#pragma once

#include <functional>
#include <string>

#include "gamecore/map/LevelMap.h"
#include "gamecore/traffic/Spawner.h"

namespace orvanta {

/// Who is told that a run has ended. The level has stopped by then, and a clear is scored.
struct LevelEndings {
    std::function<void()> cleared;
    std::function<void()> failed;
};

/// The current level, from its loading to its end: runs the traffic, counts what happens to it and
/// passes that on to the map and the sound.
class LevelRun {
public:
    LevelRun(Runtime& runtime, Common& com, GFrame& frame, GameState& game, GameSound& sound,
             LevelEndings endings);

    /// Replaces the level by that one of the playing order, ready to run. Answers false, and leaves
    /// the map empty, for a record without a layout.
    bool loadLevel(int levelId);
    /// Puts the counters, the cows and the fly-over back to their beginnings.
    void startLevel();
    /// Sets the trains off, at the speed last chosen.
    void runLevel();
    void destroyLevel();

    // The frame loop's calls. Each does nothing unless a level runs, but for the smoke and the
    // train pictures of `animate`.
    void fixFrame(double step);
    void spawnFrame(double dt);
    void cowHitFrame();
    void animate(double dt);
    void checkCleared();

    /// The position in the playing order, from 1. It stays when the level is left; 0 at first.
    [[nodiscard]] int levelId() const { return levelId_; }
    [[nodiscard]] std::string getLevelName() const { return "Level " + std::to_string(levelId_); }
    [[nodiscard]] bool isLastLevel() const { return levelId_ == levelCount(); }
    [[nodiscard]] int levelCount() const {
        return static_cast<int>(com_.levelData.levelList.size());
    }
    /// Only once a level has been loaded.
    [[nodiscard]] const LevelRecord& record() const { return *level_; }
    [[nodiscard]] const Traffic& traffic() const { return traffic_; }
    [[nodiscard]] const Spawner& spawner() const { return spawner_; }
    [[nodiscard]] const LevelMap& map() const { return map_; }

private:
    bool dataLoaded(LevelRecord& record);
    void report(const TrafficEvent& event);
    void trainCrashed(Vec2 point);
    void crashEvent();
    void levelCleared();
    void levelFailed();

    Common& com_;
    GFrame& frame_;
    Random& random_;
    GameState& game_;
    GameSound& sound_;
    LevelEndings endings_;
    int levelId_ = 0;
    LevelRecord* level_ = nullptr;
    Traffic traffic_;
    Spawner spawner_;
    LevelMap map_;
};

}  // namespace orvanta
