/*
 * Checks what moves or appears on a level's map: cows, smoke, aircraft, spawned trains and notes,
 * and then how level data is read from JSON. The map tests put a small level in place, let game
 * time pass and compare the map's own objects with the pictures shown and the counts in the state.
 * Many use a level whose train is held at a square, so that it cannot end during a long wait. The
 * JSON tests need no running game.
 */
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>
#include <numbers>

#include "gamecore/LevelJson.h"
#include "support/PlayedGame.h"
#include "support/SmallLevels.h"

namespace orvanta {

namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using namespace levels;

struct Map : testing::Test, PlayedGame {
    const std::vector<std::shared_ptr<Cow>>& cows() const {
        return game.level().map().herds.cows();
    }
};

/// Never ends, since its one train is held.
LevelRecord endless() {
    return small::oneLine(SpeedSetting::zero);
}

TEST_F(Map, ACowTurnsAndWalksWhenClickedButNeverLeavesItsCircle) {
    constexpr Vec2 centre{560, 420};
    LevelRecord level = endless();
    level.data->blocks.push_back({"obj_marker_cow", BlockType::object, centre.x, centre.y});
    play(5, level);
    sounds();

    const Cow& cow = *cows().back();
    const Vec2 start = cow.pos();
    // The cow's picture faces up at rotation 0, so 90 degrees are taken off to get an angle from
    // the x axis, in radians.
    const double heading = (find("Cow").rotation() - 90) * std::numbers::pi / 180;
    pressMap(start);
    EXPECT_THAT(sounds(), ElementsAre(AnyOf(StartsWith("SfxBell"), StartsWith("SfxMoo"))));
    EXPECT_TRUE(game.level().map().layers.cowRadiusLayer.children()[0]->visible());
    wait(0.1);
    // The heading turned by a quarter. As y grows downwards, a heading of 0 gives (0, 1), which is
    // down the screen and so to the cow's right.
    const Vec2 rightOfHeading{-std::sin(heading), std::cos(heading)};
    EXPECT_LT(distance(cow.pos(), start + rightOfHeading * 1.45), 0.3);
    EXPECT_EQ(state().clickCount, 0);

    // Ten minutes of walking, checked each second. The assertion ends the test at the first stray
    // cow instead of repeating the failure.
    for (int second = 0; second < 600; ++second) {
        wait(1);
        for (const auto& each : cows()) ASSERT_LT(distance(each->pos(), centre), 81);
    }
}

TEST_F(Map, CowsOnTheLineAreLostUntilTheRestart) {
    Layout map;
    map.from(280, -49, south).toY(-42).train({.vehicles = 4}).toY(588);
    // Six herds of four put 24 cows right on the line.
    for (int herd = 0; herd < 6; ++herd) map.herd(280, 300);
    // The single train cannot reach a total of 2, so the level does not end once it has left.
    play(5, {.totalTrains = 2, .data = map.build()});
    wait(9);

    // The cows alive, the count in the state and the pictures on the map must agree, whatever
    // number the train happens to hit.
    const auto saved =
        std::count_if(cows().begin(), cows().end(), [](const auto& cow) { return cow->alive(); });
    EXPECT_LT(saved, 24);
    EXPECT_EQ(state().cowsSaved, saved);
    EXPECT_EQ(std::ssize(all("Cow")), saved);
    EXPECT_THAT(sounds(), Contains("SfxCowHit1"));
    EXPECT_TRUE(shows("CrashEffect"));

    press("restartButton");
    EXPECT_EQ(state().cowsSaved, 24);
    EXPECT_FALSE(shows("CrashEffect"));
}

TEST_F(Map, SmokeComesOnlyFromMovingTrainsAndAStillMapNeedsNoDrawing) {
    play(5, endless());
    wait(2);
    EXPECT_THAT(game.level().map().smoke.count(), testing::AllOf(testing::Ge(2), testing::Le(5)));

    wait(3);
    // By now the train stands still and its smoke is gone. An unchanged revision means that
    // nothing on the stage asked to be drawn again.
    const auto revision = host.stage().revision();
    wait(3);
    EXPECT_EQ(game.level().map().smoke.count(), 0U);
    EXPECT_EQ(host.stage().revision(), revision);
}

TEST_F(Map, AnAircraftCrossesAfterAWaitAndOnlyTheAirplaneHasAShadow) {
    const struct {
        AirplaneKind kind;
        const char* picture;
        const char* sound;
    } kinds[] = {{AirplaneKind::normal, "Airplane", "SfxAirplaneNormal"},
                 {AirplaneKind::starship, "NCC703", "SfxAirplaneNCC703"}};
    for (const auto& aircraft : kinds) {
        LevelRecord level = endless();
        level.airplane = aircraft.kind;
        play(5, level);
        const double start = game.time();
        waitUntil([&] { return shows(aircraft.picture); });
        // The wait is between about 9 and 23 seconds of game time.
        EXPECT_NEAR(game.time() - start, 16, 7.1);
        EXPECT_THAT(sounds(), Contains(aircraft.sound));
        EXPECT_EQ(shows("AirplaneShadow"), aircraft.kind == AirplaneKind::normal);

        // Coming near the middle first proves that the aircraft crosses the map and does not just
        // vanish at the edge.
        waitUntil([&] { return distance(find(aircraft.picture).position(), {360, 280}) < 290; });
        waitUntil([&] { return !shows(aircraft.picture); });
        press("exitButton");
    }
}

TEST_F(Map, SpawningEndsOnceTheTotalIsReachedThoughOneTickMayPassIt) {
    Layout map;
    // Squares set to zero hold the trains on the map, so none leaves and clears the level while
    // spawning is watched.
    for (const int y : {140, 280, 420})
        map.from(0, y, east).spawn(2, 1).toX(280).square(SpeedSetting::zero).toX(420);
    replaceLevel(5, {.totalTrains = 2, .data = map.build()});
    choose(5);
    wait(10);
    EXPECT_EQ(state().spawnTrainCount, 0);
    press("spd1Button");
    wait(30);
    // With one train in, two or more lines may spawn in the same tick, which takes the count from
    // 1 to 3.
    EXPECT_THAT(state().spawnTrainCount, AnyOf(2, 3));
    EXPECT_FALSE(state().trainCrashed);
}

TEST_F(Map, FourLevelsCarryANote) {
    const std::map<int, std::string> notes{
        {1, "Tutorial1"}, {2, "Tutorial2"}, {4, "Hint1"}, {8, "Tutorial3"}};
    for (int level = 1; level <= 9; ++level) {
        play(level, endless());
        // A restart must neither lose the note nor add it a second time.
        press("restartButton");
        std::vector<std::string> shownNotes;
        for (const auto& note : game.level().map().layers.tutorialLayer.children()) {
            shownNotes.push_back(dynamic_cast<Clip&>(*note).asset());
        }
        // The layout is the same for each level, so the note depends on the level's number alone.
        EXPECT_EQ(shownNotes, notes.contains(level) ? std::vector{notes.at(level)}
                                                    : std::vector<std::string>{});
        press("exitButton");
    }
}

TEST_F(Map, BadRecordsCostALogLineAndNeverTheGame) {
    LevelRecord level = small::oneLine();
    // Put first, so that the blocks after it show that loading goes on past a bad one; the level
    // can still be cleared.
    level.data->blocks.insert(level.data->blocks.begin(), {"block_unheard_of"});
    play(5, level);
    EXPECT_THAT(host.takeRecording().log, Contains("No prototype for block_unheard_of"));
    waitFor(GameScreen::levelCleared);

    // This record has no layout. Starting, pausing, resuming, restarting and leaving it must all
    // still work.
    replaceLevel(6, {.totalTrains = 3});
    press("nextLevelButton");
    escape();
    escape();
    press("restartButton");
    wait(1);
    press("exitButton");
    EXPECT_EQ(screen(), "open");
}

TEST(LevelJson, ALayoutSurvivesBeingWrittenAndRead) {
    for (const LevelRecord& level : {small::fork(), small::oneLine(SpeedSetting::zero)}) {
        const nlohmann::json written = toJson(level);
        // The parser returns the layout alone, so the total is filled in by hand; 1 is right for
        // both levels. Comparing the JSON covers each written field.
        EXPECT_EQ(toJson({.totalTrains = 1, .data = parseLevelLayout(written["data"].dump())}),
                  written);
    }
    // In turn: no text, a list instead of an object, an unknown speed name, and a number too large
    // for its field.
    for (const char* bad : {"", "[]", R"({"blocks": [], "markers": [{"spd": "fast"}]})",
                            R"({"markers": [{"startLen": 1e300}]})"}) {
        EXPECT_THROW(std::ignore = parseLevelLayout(bad), std::invalid_argument) << bad;
    }
}

TEST(LevelJson, WhatIsAbsentOrEmptyIsNotSet) {
    EXPECT_TRUE(parseLevelLayout("{}").markers.empty());
    // Empty text, 0, null and false all count as absent here, while 1 counts as true. What remains
    // equals a marker with just x and start set.
    const LevelLayout layout = parseLevelLayout(R"({"markers": [{"x": 7, "start": 1, "spawn": "",
        "spd": "", "closed": 0, "turnBack": null, "isSwitch": false, "startLen": false}]})");
    EXPECT_TRUE(layout.blocks.empty());
    EXPECT_EQ(toJson(layout.markers.at(0)), toJson(LevelMarker{.x = 7, .start = true}));
}

}  // namespace

}  // namespace orvanta
