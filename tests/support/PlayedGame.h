#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "gamecore/Orvanta.h"
#include "host/headless/HeadlessHost.h"
#include "host/headless/ShownObjects.h"
#include "runtime/text/TextField.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"

namespace orvanta {

/// The railway game as a player meets it: what is on the screen, and a pointer and keys to work it.
class PlayedGame {
public:
    static constexpr int tickMilliseconds = 20;

    explicit PlayedGame(const Settings& settings = {}, const HeadlessOptions& options = {})
        : host(railwayApp(settings), options), game(railwayDocument(host.stage()).game()) {}

    void wait(double seconds) {
        host.tick(tickMilliseconds, static_cast<int>(seconds * 1000 / tickMilliseconds));
    }

    /// Throws if it has not come about within a minute.
    template <class Condition>
    void waitUntil(Condition done) {
        for (int tick = 0; !done(); ++tick) {
            if (tick * tickMilliseconds > 60'000) throw std::runtime_error("waited in vain");
            host.tick(tickMilliseconds);
        }
    }

    /// Also lets its post-it slide in.
    void waitFor(GameScreen wanted) {
        waitUntil([&] { return game.gameScreen() == wanted; });
        wait(0.4);
    }

    /// What is shown with that name or of that asset, from the bottom to the top.
    std::vector<DisplayObject*> all(std::string_view name) {
        std::vector<DisplayObject*> objects = shownWithin(host.stage());
        std::erase_if(objects, [&](const DisplayObject* object) {
            const auto* clip = dynamic_cast<const Clip*>(object);
            return object->name() != name && (clip == nullptr || clip->asset() != name);
        });
        return objects;
    }

    bool shows(std::string_view name) { return !all(name).empty(); }

    /// The topmost one.
    DisplayObject& find(std::string_view name) {
        const auto objects = all(name);
        if (objects.empty()) throw std::runtime_error(std::string(name) + " is not on the screen");
        return *objects.back();
    }

    /// The texts on the screen, or within one object.
    std::vector<std::string> texts(std::string_view within = {}) {
        std::vector<std::string> result;
        for (const DisplayObject* object :
             shownWithin(within.empty() ? host.stage() : find(within))) {
            if (const auto* field = dynamic_cast<const TextField*>(object))
                result.push_back(field->text());
        }
        return result;
    }

    Vec2 placeOf(std::string_view name) { return find(name).stageBounds().centre(); }
    Vec2 onStage(Vec2 mapPoint) { return find("playScreen").localToStage(mapPoint); }
    void press(std::string_view name) { host.click(placeOf(name)); }
    void pressMap(Vec2 mapPoint) { host.click(onStage(mapPoint)); }

    void escape() {
        host.input().keyDown(keys::escape);
        host.input().keyUp(keys::escape);
    }

    void replaceLevel(int levelId, LevelRecord record) {
        *game.levelData().levelList.at(levelId - 1) = std::move(record);
    }

    /// From the open screen or the selection to that level's start screen.
    void choose(int levelId) {
        if (game.gameScreen() == GameScreen::open) {
            wait(1);
            press("startButton");
        }
        // The tiles are named like the records.
        press(LevelData::recordName(levelId));
    }

    /// Runs a record in the place of that level.
    void play(int levelId, LevelRecord record, std::string_view speedButton = "spd4Button") {
        replaceLevel(levelId, std::move(record));
        choose(levelId);
        press(speedButton);
    }

    /// Since the last call of this or of `host.takeRecording`.
    std::vector<std::string> sounds() { return host.takeRecording().sounds; }
    [[nodiscard]] std::string_view screen() const { return toText(game.gameScreen()); }
    [[nodiscard]] const GameState& state() const { return game.game(); }
    [[nodiscard]] const std::vector<Train>& trains() const { return game.level().traffic().trains; }

    HeadlessHost host;
    Orvanta& game;
};

}  // namespace orvanta
