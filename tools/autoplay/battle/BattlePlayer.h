#pragma once

#include <string_view>
#include <vector>

#include "drive/driver/Script.h"
#include "second_game/BattleRoot.h"

namespace orvanta::battle {

struct LevelResult {
    bool won = false;
    int attempts = 0;
    /// Of the last attempt.
    double seconds = 0;
};

/// Plays the second game with the pointer alone, no faster than a person does.
class BattlePlayer {
public:
    static constexpr double usualPace = 1.5;

    /// Takes a host that has just started the game, and the seconds from one drag to the next.
    explicit BattlePlayer(HeadlessHost& host, double pace = usualPace);

    /// Plays from the loading screen on, until that level is won or any is given up.
    std::vector<LevelResult> playUpTo(int lastLevel);

    /// From the loading screen to the map.
    void openMap();
    /// From the map into a level.
    void pickLevel(int level);
    /// Starts a level that waits behind its board or its ribbon.
    void startLevel();
    /// Plays a level that has been started, and retries it a few times if it must.
    LevelResult playLevel();
    /// From a victory into the next level, by way of the ending if that comes between.
    void goOn();

    void wait(double seconds);
    /// Clicks the middle of a clip, or of the document's child of that name.
    void press(const Clip& button);
    void press(std::string_view name) { press(game_.child(name)); }
    void drag(BaseIndex from, BaseIndex to);

    [[nodiscard]] std::string script() const { return script_.text(); }

private:
    /// Plays until the level is decided or has dragged on for too long, and answers the seconds.
    double fight();
    void takeTurn();
    void waitForFrame(int frame);
    [[nodiscard]] Vec2 placeOf(BaseIndex base) const;

    BattleRoot& game_;
    Script script_;
    double pace_;
};

}  // namespace orvanta::battle
