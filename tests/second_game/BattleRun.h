#pragma once

#include <gmock/gmock.h>

#include "autoplay/battle/BattlePlayer.h"
#include "second_game/BattleApp.h"
#include "support/Shell.h"

namespace orvanta::battle {

/// The second game on its loading screen, with a store that holds that JSON value as the progress.
struct BattleRun {
    explicit BattleRun(const std::string& ulozLevel = "26", const BattleSettings& settings = {})
        : host(battleApp(settings), {.storeFolder = store.path}) {
        std::ofstream(store.path / "ulozenie.json") << R"({"ulozLevel": )" << ulozLevel << "}";
    }

    /// Goes by way of the map to a level that waits to be started.
    void enter(int level) {
        if (game.currentFrame() == frames::preloader) {
            player.openMap();
        } else {
            chooseInMenu("map");
        }
        player.pickLevel(level);
    }

    void play(int level) {
        enter(level);
        player.startLevel();
    }

    void chooseInMenu(std::string_view button) {
        if (!shows("menus")) player.press("exitB");
        player.press(game.child("menus").child(button));
    }

    void tick(int count = 1) { player.wait(static_cast<double>(count) / ticksPerSecond); }

    /// Strikes the animals until they fall, as soldiers would.
    void killAnimals() {
        for (const auto& animal : animals()) {
            while (!animal->hit()) {
            }
        }
    }

    [[nodiscard]] bool shows(std::string_view child) const { return game.child(child).shown(); }
    [[nodiscard]] const std::vector<Base>& bases() const { return screen.battlefield().bases; }
    [[nodiscard]] std::vector<std::shared_ptr<Animal>> animals() const {
        return screen.herd().animals();
    }
    [[nodiscard]] std::vector<std::string> sounds() { return host.takeRecording().sounds; }

    ScratchFolder store;
    HeadlessHost host;
    BattleRoot& game = battleDocument(host.stage());
    BattleState& state = game.state();
    PlayScreen& screen = game.playScreen();
    BattlePlayer player{host};
};

}  // namespace orvanta::battle
