/*
 * Plays a level in the headless app through clicks and ticks of the clock. The constructor puts
 * the wanted record into the playing order, presses its way through the menus and, unless hands
 * are off, makes a planner from the running level. From then on `beat` is the one step of play: it
 * asks the planner for a marker, clicks it and lets a beat pass. `playFor` and `playOut` repeat it
 * until the time is up or the game has its outcome.
 */
#include "autoplay/railway/LevelPlay.h"

#include <sstream>

#include "autoplay/railway/Records.h"
#include "host/headless/ShownObjects.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta::autoplay {
namespace {

constexpr double longestRun = 1800;
/// A level without notes, whose place a record outside the playing order takes.
constexpr int spareLevelId = 5;
/// Long enough for any screen's buttons to come to rest.
constexpr int beatsPerScreen = 30;
/// Keeps the beats off the very ends of the fixed steps, so that each holds the same number.
constexpr int phaseMilliseconds = 10;

}  // namespace

LevelPlay::LevelPlay(const Attempt& attempt)
    : host_(railwayApp({}), attempt.host), game_(railwayDocument(host_.stage()).game()) {
    script_.tick(phaseMilliseconds);
    enterLevel(attempt.record);
    // Slow is 1, so it presses "spd1Button".
    press("spd" + std::to_string(static_cast<int>(attempt.speed)) + "Button");
    if (attempt.handsOff) return;
    const LevelRun& level = game_.level();
    // Made after the last press, since it takes the layout and the speed from the level that was
    // just started.
    planner_.emplace(game_.com().network, level.map().squares.markers(), level.traffic().speed(),
                     level.record().totalTrains);
}

void LevelPlay::enterLevel(int record) {
    LevelRecord& level = game_.levelData().levels.at(record - 1);
    if (!level.data) throw std::runtime_error(level.name + " has no layout");
    const int levelId = levelIdOf(record).value_or(spareLevelId);
    // A record in the playing order lands in its own place. One outside it takes place 5, and the
    // tile pressed below is then "level05".
    game_.levelData().levelList.at(levelId - 1) = &level;
    press("startButton");
    // The tiles are named like the records, but numbered by the playing order.
    press(LevelData::recordName(levelId));
}

void LevelPlay::press(const std::string& button) {
    // The screen gets its time to settle before the search, so callers can press one button right
    // after another.
    script_.tick(beatMilliseconds, beatsPerScreen);
    for (const DisplayObject* object : shownWithin(host_.stage())) {
        if (object->name() != button) continue;
        script_.click(object->stageBounds().centre());
        return;
    }
    throw std::runtime_error("there is no " + button + " to press");
}

void LevelPlay::playFor(double seconds) {
    // Counted from the beats already played, so calls add up. A part of a beat counts as a whole
    // one: 0.25 s plays 3 beats.
    const int end = beats_ + beatFrom(seconds);
    while (beats_ < end && !state().levelCleared && !state().trainCrashed) beat();
}

void LevelPlay::playOut() {
    playFor(longestRun);
}

// Ticks without counting beats, so `seconds` still tells the time of the crash. Returns at once if
// there was none.
void LevelPlay::awaitVerdict() {
    while (state().trainCrashed && !state().levelFailed) script_.tick(beatMilliseconds);
}

void LevelPlay::beat() {
    const LevelMap& map = game_.level().map();
    const std::span<const LevelMarker> markers = map.squares.markers();
    if (planner_) {
        // Asked once per beat and before the clock moves, which keeps the planner's own count in
        // step with `beats_`.
        if (const auto marker = planner_->decide(game_.level().traffic().trains, markers)) {
            script_.click(map.layers.markerLayer.localToStage(markers[*marker].position()));
        }
    }
    script_.tick(beatMilliseconds);
    ++beats_;
}

std::string LevelPlay::account() const {
    std::ostringstream text;
    text << (state().levelCleared   ? "cleared"
             : state().trainCrashed ? "crashed"
                                    : "still running")
         << " at " << seconds() << " s, " << state().clearedCount << " trains led off, "
         << state().clickCount << " clicks";
    for (const Train& train : game_.level().traffic().trains) {
        // A train without carriages has no front one to take the nose from.
        if (!train.crashed || train.carriages.empty()) continue;
        const Vec2 nose = train.carriages.front().bogie1.pnt;
        text << "; " << (train.stop ? "halted" : "running") << " train with its nose at ("
             << std::lround(nose.x) << ", " << std::lround(nose.y) << ")";
    }
    return text.str();
}

}  // namespace orvanta::autoplay
