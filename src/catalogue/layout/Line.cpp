/*
 * Turns pen moves into a plan of the track. Each move is checked against the blocks that exist,
 * recorded as a stretch from the current pose, and then carries the pose to its end, so the next
 * move joins on without a gap. Markers are put down at the current pose, some with a joint or
 * junction that constrains the order of the blocks around it. Whether lines really meet where they
 * fork and merge is checked later, when the plan is built.
 */
#include "catalogue/layout/Line.h"

#include <cmath>

#include "catalogue/layout/LayoutError.h"

namespace orvanta::levels {
namespace {

constexpr BlockShape bendShape{"block_a1", {{0, 0}, east}, {{42, 21}, southEast}};

constexpr BlockShape quarterCircle(std::string_view name, double radius) {
    // As y grows downwards, this enters at the bottom left and leaves at the top right: a left
    // turn.
    return {name, {{0, radius}, east}, {{radius, 0}, north}};
}

constexpr BlockShape sBend(std::string_view name, double offset) {
    return {name, {{0, 0}, east}, {{3 * offset, offset}, east}};
}

}  // namespace

Line::Line(TrackPlan& plan, const Pose& start)
    : plan_(&plan), id_(plan.newLine()), start_(start), pose_(start) {
    // The moves go by multiples of 7 as well, so every later pose stays on whole numbers and poses
    // can be compared exactly.
    if (std::fmod(start.position.x, gridUnit) != 0 || std::fmod(start.position.y, gridUnit) != 0) {
        throw LayoutError(start, "a line starts on multiples of 7");
    }
}

Line& Line::straight(int length) {
    checkStraight(pose_, length);
    plan_->add(TrackPlan::Stretch{.line = id_, .start = pose_, .length = length});
    pose_ = pose_.advanced(length);
    return *this;
}

Line& Line::toX(int x) {
    return runTo(x - pose_.position.x, step(pose_.heading).x);
}

Line& Line::toY(int y) {
    return runTo(y - pose_.position.y, step(pose_.heading).y);
}

Line& Line::runTo(double gap, double stride) {
    if (stride == 0) throw LayoutError(pose_, "the line does not run along that axis");
    // The stride is 1 or -1 here, so a gap ahead comes out positive: from x = 105 west to 35 is
    // -70 * -1 = 70. A target behind the pen gives a negative length, which `straight` refuses.
    return straight(static_cast<int>(gap * stride));
}

Line& Line::turn(Side side, int radius) {
    switch (radius) {
        case 21: return curve(quarterCircle("block_arc90_30", radius), side);
        case 42: return curve(quarterCircle("block_arc90_60", radius), side);
        case 63: return curve(quarterCircle("block_arc90_90", radius), side);
        default: throw LayoutError(pose_, "a turn has the radius 21, 42 or 63");
    }
}

Line& Line::turnOnto(Side side, int coordinate, int radius) {
    const Vec2 stride = step(pose_.heading);
    if (stride.y == 0) {
        // The turn itself covers one more radius: heading east onto x = 210 with radius 42, the
        // run stops at 168.
        toX(coordinate - static_cast<int>(stride.x) * radius);
    } else if (stride.x == 0) {
        toY(coordinate - static_cast<int>(stride.y) * radius);
    }
    // A diagonal heading has skipped both runs; no quarter circle fits it, so `curve` throws.
    return turn(side, radius);
}

Line& Line::bend(Side side) {
    return curve(bendShape, side);
}

Line& Line::shift(Side side, int offset) {
    switch (offset) {
        case 7: return curve(sBend("block_s5", offset), side);
        case 14: return curve(sBend("block_s4", offset), side);
        case 21: return curve(sBend("block_s1", offset), side);
        default: throw LayoutError(pose_, "a shift is 7, 14 or 21 wide");
    }
}

Line& Line::curve(const BlockShape& shape, Side side) {
    const Piece piece = curvePiece(shape, pose_, side);
    plan_->add(TrackPlan::Stretch{.line = id_, .start = pose_, .curve = piece});
    pose_ = piece.end;
    return *this;
}

Line& Line::spawn(Range gap, Range vehicles) {
    return mark({.spawn = true,
                 .spawnMinDist = gap.least,
                 .spawnMaxDist = gap.most,
                 .spawnMinLen = vehicles.least,
                 .spawnMaxLen = vehicles.most});
}

Line& Line::square(Square settings) {
    // The joint has the piece behind the square placed before the one ahead, so the block order
    // tells which way the line runs here.
    plan_->add(TrackPlan::Joint{pose_});
    return mark({.spd = settings.setting,
                 .normSpd = true,
                 .zeroSpd = true,
                 .turnSwitch = settings.turnSwitch});
}

Line& Line::train(StartTrain train) {
    // Without `startDir` a train faces the first neighbour, which must then lie ahead.
    plan_->add(TrackPlan::Joint{train.startDir ? pose_ : pose_.reversed()});
    return mark({.start = true, .startLen = train.vehicles, .startDir = train.startDir});
}

Line& Line::turnBack() {
    return mark({.turnBack = true});
}

Line Line::fork(Switch settings) {
    // Both lines go on from the same pose. The branch has its own id, by which the plan tells its
    // piece from this line's.
    const Line branch(*plan_, pose_);
    addSwitch({TrackPlan::Junction::Kind::fork, pose_, branch.id_}, settings);
    return branch;
}

void Line::merge(Switch settings) {
    // A merge is recorded as seen from the trunk: the reversed pose looks back along both this
    // line and the one it joins.
    addSwitch({TrackPlan::Junction::Kind::merge, pose_.reversed(), id_}, settings);
}

void Line::closeRing() const {
    // The heading must match too, or the ring would close with a kink.
    if (pose_ != start_) throw LayoutError(pose_, "the ring began at " + toText(start_));
}

Line& Line::mark(LevelMarker marker) {
    marker.x = pose_.position.x;
    marker.y = pose_.position.y;
    plan_->add(marker);
    return *this;
}

void Line::addSwitch(TrackPlan::Junction junction, Switch settings) {
    // A switch leads onto its first branch exactly when `turnSwitch` is set.
    junction.lineIsFirstBranch = (settings.leads == Way::branch) == settings.turnSwitch;
    // With the default settings both sides are false, so this line is the first branch;
    // `turnSwitch`, being unset, then leads onto the second, which is the main line.
    plan_->add(junction);
    mark({.isSwitch = true, .turnSwitch = settings.turnSwitch, .hideSwitch = settings.hidden});
}

}  // namespace orvanta::levels
