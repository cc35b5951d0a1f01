#pragma once

#include <optional>
#include <string>

#include "autoplay/planner/Planner.h"
#include "drive/driver/Script.h"
#include "gamecore/Orvanta.h"

namespace orvanta::autoplay {

struct Attempt {
    /// The number in the record's name. One outside the playing order takes the place of another.
    int record = 1;
    SpeedLevel speed = SpeedLevel::slow;
    HeadlessOptions host;
    /// Leaves the trains to themselves.
    bool handsOff = false;
};

/// One run of one level in the real app, from its start, worked by the pointer alone.
class LevelPlay {
public:
    /// Goes through the menus and sets the trains off.
    explicit LevelPlay(const Attempt& attempt);

    /// Plays for that long, but no further than to the clear or the first crash.
    void playFor(double seconds);
    /// The same, and gives up on a level that neither would ever come to.
    void playOut();
    /// After a crash, waits for the level to be declared failed.
    void awaitVerdict();

    [[nodiscard]] const GameState& state() const { return game_.game(); }
    /// Since the trains set off.
    [[nodiscard]] double seconds() const { return beats_ * beatSeconds; }
    /// How the run stands, in one line: when and where it crashed, if it did.
    [[nodiscard]] std::string account() const;
    [[nodiscard]] std::string script() const { return script_.text(); }
    [[nodiscard]] HeadlessHost& host() { return host_; }

private:
    void enterLevel(int record);
    void press(const std::string& button);
    void beat();

    HeadlessHost host_;
    Script script_{host_};
    Orvanta& game_;
    std::optional<Planner> planner_;
    int beats_ = 0;
};

}  // namespace orvanta::autoplay
