#pragma once

#include <cstdint>

#include "catalogue/layout/TrackPlan.h"

namespace orvanta::levels {

/// Whole numbers from `least` to `most`: `{16, 20}`, or just `3`.
struct Range {
    constexpr Range(int only) : least(only), most(only) {}  // NOLINT(*-explicit-*)
    constexpr Range(int from, int to) : least(from), most(to) {}

    int least;
    int most;
};

/// At a fork the branch is the new line, at a merge the line that ends there.
enum class Way : std::uint8_t { main, branch };

struct Switch {
    /// Where a train from the trunk goes when a run begins.
    Way leads = Way::main;
    bool hidden = false;
    /// What the record is to say for that. It changes nothing in play.
    bool turnSwitch = false;
};

struct Square {
    /// What it shows when a run begins.
    SpeedSetting setting = SpeedSetting::norm;
    /// What the record is to say. It changes nothing in play.
    bool turnSwitch = false;
};

struct StartTrain {
    int vehicles = 1;
    /// What the record is to say. The train faces along the line either way.
    bool startDir = false;
};

/// A pen that lays track in the direction of travel. Lengths are in map units. A move that the
/// blocks cannot make throws `LayoutError`.
class Line {
public:
    Line(TrackPlan& plan, const Pose& start);

    /// A multiple of 7. On a diagonal a multiple of 21, measured along either axis.
    Line& straight(int length);
    Line& toX(int x);
    Line& toY(int y);

    /// A quarter circle of radius 21, 42 or 63.
    Line& left(int radius) { return turn(Side::left, radius); }
    Line& right(int radius) { return turn(Side::right, radius); }
    /// Runs on and turns so as to come out along that x (heading north or south) or y.
    Line& leftOnto(int coordinate, int radius) { return turnOnto(Side::left, coordinate, radius); }
    Line& rightOnto(int coordinate, int radius) {
        return turnOnto(Side::right, coordinate, radius);
    }

    /// An eighth of a turn onto or off a diagonal: 42 along the straight's axis and 21 across it.
    Line& bendLeft() { return bend(Side::left); }
    Line& bendRight() { return bend(Side::right); }

    /// An S-bend that moves the line 7, 14 or 21 sideways over three times that length.
    Line& shiftLeft(int offset) { return shift(Side::left, offset); }
    Line& shiftRight(int offset) { return shift(Side::right, offset); }

    /// Trains of so many vehicles enter at this end, so many car lengths apart.
    Line& spawn(Range gap, Range vehicles);
    /// A speed square that toggles between go and stop, its arrow along the line.
    Line& square(SpeedSetting setting = SpeedSetting::norm) { return square({.setting = setting}); }
    Line& square(Square settings);
    /// A train stands ahead of this point when a run begins.
    Line& train(StartTrain train);
    /// Trains reverse at this end.
    Line& turnBack();

    /// Puts a switch here and answers the new line that leaves it. This line goes on as well.
    [[nodiscard]] Line fork(Switch settings = {});
    /// Ends on another line, which may be laid later, and puts a switch there.
    void merge(Switch settings = {.hidden = true});
    /// Ends where the line began.
    void closeRing() const;

    [[nodiscard]] const Pose& pose() const { return pose_; }

private:
    Line& runTo(double gap, double stride);
    Line& turn(Side side, int radius);
    Line& turnOnto(Side side, int coordinate, int radius);
    Line& bend(Side side);
    Line& shift(Side side, int offset);
    Line& curve(const BlockShape& shape, Side side);
    Line& mark(LevelMarker marker);
    void addSwitch(TrackPlan::Junction junction, Switch settings);

    TrackPlan* plan_;
    int id_;
    Pose start_;
    Pose pose_;
};

}  // namespace orvanta::levels
