/*
 * Describes the railway game as JSON for three commands: `state` for the running game, `network`
 * for the track and `catalogue` for the level data. Small functions each describe one kind of
 * item, and `listOf` applies them to whole collections. `reportState` can also be called without a
 * driver. The game is only read, through const references.
 */
#include "drive/main/RailwayReports.h"

#include <nlohmann/json.hpp>

#include "drive/driver/Driver.h"
#include "gamecore/LevelJson.h"
#include "gamecore/Orvanta.h"

namespace orvanta {

namespace {

using nlohmann::json;

// Works for whatever a range-based `for` can walk. It starts from an array, so that an empty
// collection gives `[]` and not `null`.
template <class Items, class Describe>
json listOf(const Items& items, Describe describe) {
    json list = json::array();
    for (const auto& item : items) list.push_back(describe(item));
    return list;
}

// Two numbers make a JSON array, so a point at (3, 4) reads `[3, 4]`.
json describePoint(Vec2 point) {
    return {point.x, point.y};
}

json describeGame(const GameState& game) {
    json result{
        {"gameTotalScore", game.gameTotalScore},
        {"levelSpeedBonus", game.levelSpeedBonus},
        {"clearedScore", game.clearedScore},
        {"clickScore", game.clickScore},
        {"cowScore", game.cowScore},
        {"levelTotalScore", game.levelTotalScore},
        {"clearedCount", game.clearedCount},
        {"clickCount", game.clickCount},
        {"spawnTrainCount", game.spawnTrainCount},
        {"totalCows", game.totalCows},
        {"cowsSaved", game.cowsSaved},
        {"trainCollision", game.trainCollision},
        {"enableSpawn", game.enableSpawn},
        {"trainCrashed", game.trainCrashed},
        {"levelCleared", game.levelCleared},
        {"levelFailed", game.levelFailed},
        {"menuDisabled", game.menuDisabled},
    };
    // Optional in the game, so the key is missing, not null, until a speed is set. Readers of the
    // report must allow for that.
    if (game.levelSpeed) result["levelSpeed"] = static_cast<int>(*game.levelSpeed);
    return result;
}

// Places a carriage by its two bogies; no centre or angle is given.
json describeCarriage(const Carriage& carriage) {
    return {{"bogie1", describePoint(carriage.bogie1.pnt)},
            {"bogie2", describePoint(carriage.bogie2.pnt)},
            {"overflow", carriage.overflow}};
}

json describeTrain(const Train& train) {
    return {{"speed", train.speed},
            {"speedToReach", train.speedToReach},
            {"crashed", train.crashed},
            {"leftTheLevel", train.leftTheLevel},
            {"carriages", listOf(train.carriages, describeCarriage)}};
}

json describeCow(const std::shared_ptr<Cow>& cow) {
    return {{"pos", describePoint(cow->pos())}, {"alive", cow->alive()}};
}

json describeTrackPoint(const TrackPoint& point) {
    // The parentheses matter: they copy the range of indices, whereas braces would make a vector
    // of the two iterators.
    return {{"x", point.x},
            {"y", point.y},
            {"indices", std::vector(point.indices.begin(), point.indices.end())}};
}

json network(const TrackNetwork& track) {
    return {{"trackPoints", listOf(track.trackPoints, describeTrackPoint)},
            {"connectPoints", track.connectPoints}};
}

// `levels` maps names to whole records, and JSON objects here sort their keys, so the order of
// play cannot be read from it. `levelList` keeps the list's own order, by name only. Of two
// records with the same name, the later would replace the earlier.
json catalogue(const LevelData& data) {
    // Null until the first assignment by name turns it into an object.
    json levels;
    for (const LevelRecord& record : data.levels) levels[record.name] = toJson(record);
    return {{"levels", levels}, {"levelList", listOf(data.levelList, [](const LevelRecord* record) {
                                     return record->name;
                                 })}};
}

}  // namespace

json reportState(const Orvanta& game) {
    const LevelRun& level = game.level();
    return {{"gameScreen", toText(game.gameScreen())},
            {"levelId", level.levelId()},
            {"time", game.time()},
            {"steps", game.steps()},
            {"game", describeGame(game.game())},
            {"markers", listOf(level.map().squares.markers(),
                               [](const LevelMarker& marker) { return toJson(marker); })},
            {"trains", listOf(level.traffic().trains, describeTrain)},
            {"cows", listOf(level.map().herds.cows(), describeCow)}};
}

// The lambdas keep a reference to the game and look up its parts at each command, so answers
// follow the current level. The game must outlive the last command that the driver answers.
void addRailwayReports(Driver& driver, const Orvanta& game) {
    driver.addReport("state", [&game] { return reportState(game); });
    driver.addReport("network", [&game] { return network(game.com().network); });
    driver.addReport("catalogue", [&game] { return catalogue(game.com().levelData); });
}

}  // namespace orvanta
