/*
 * Lays out lines move by move, loads the result into a real track network and follows the track to
 * see where a train would end up. Most checks thus judge a layout by the route it gives rather
 * than by its blocks. Markers are addressed by the order in which the lines placed them, so number
 * 0 is the spawn or train that the route starts from.
 */
#include "catalogue/layout/Layout.h"

#include <gmock/gmock.h>

#include <functional>

#include "catalogue/layout/LayoutError.h"
#include "trackmodel/BlockData.h"
#include "trackmodel/TrackMarkers.h"

namespace orvanta::levels {
namespace {

/// A layout as the game would load it.
struct Built {
    // The track has to stand before the markers are applied, since they are matched to its connect
    // points. The limits are left at zero, as no test here reads a speed from the network.
    explicit Built(const Layout& map) : layout(map.build()) {
        network.buildTrack(layout.blocks, BlockData());
        marked = applyMarkers(network, layout.markers, {});
    }

    [[nodiscard]] int pointOf(std::size_t marker) const {
        for (const MarkedPoint& each : marked) {
            if (each.marker == marker) return each.point;
        }
        throw std::logic_error("the marker lies on no point");
    }

    /// The dead end that a train placed at the marker runs off.
    [[nodiscard]] Vec2 exitFrom(std::size_t marker) const {
        const int from = pointOf(marker);
        std::vector<Vec2> route;
        const int toward = network.trackPoints[from].entryNeighbour();
        // The distance is far longer than any track laid here, so the walk has to overflow, and
        // the last point of its route is where the track ended. Rounding removes the small errors
        // that curves add up.
        EXPECT_TRUE(network.followTrack(from, toward, 0, 5000, &route).overflow);
        return {std::round(route.back().x), std::round(route.back().y)};
    }

    LevelLayout layout;
    TrackNetwork network;
    std::vector<MarkedPoint> marked;
};

TEST(Layout, EveryMoveInEveryDirectionMakesOneUnbrokenLine) {
    for (const Heading heading : {east, south, west, north}) {
        Layout map;
        Line line = map.from(0, 0, heading).spawn(1, 1).straight(196).left(21).right(42).left(63);
        line.right(21)
            .shiftLeft(7)
            .shiftRight(14)
            .shiftLeft(21)
            .bendRight()
            .straight(63)
            .bendRight();
        line.bendLeft().bendLeft().bendLeft().straight(21).bendRight().square().straight(7);

        const Built built(map);
        // The expected end is written for a line heading east and turned for the other headings.
        // The moves cancel out their turns, so the line ends in the heading it began with.
        EXPECT_EQ(line.pose(), (Pose{facing(heading, {770, -35}), heading}));
        EXPECT_EQ(built.exitFrom(0), line.pose().position);
        // Marker 1 is the square. Its sign stands a quarter turn past the heading, and adding 270
        // takes that off without going below zero: 90 gives 360 % 360 = 0.
        EXPECT_EQ((signRotation(built.network, built.pointOf(1)) + 270) % 360, degrees(heading));
    }
}

TEST(Layout, ASwitchLeadsTheWayItWasToldAndLiesExactlyOnItsMarker) {
    for (const Way leads : {Way::main, Way::branch}) {
        for (const bool turnSwitch : {false, true}) {
            const Switch settings{.leads = leads, .turnSwitch = turnSwitch};
            // A block of 63 from x = -63 ends a rounding error short of 0.
            Layout forked;
            // Both layouts have the same shape: a trunk from the west, a main track to (70, 0) and
            // a branch to (42, 42). The second lays the branch backwards, from its far end into
            // the switch.
            Line main = forked.from(-63, 0, east).spawn(1, 1).toX(0);
            main.fork(settings).right(42);
            main.toX(70);

            Layout merged;
            merged.from(-63, 0, east).spawn(1, 1).toX(70);
            merged.from(42, 42, north).left(42).merge(settings);

            for (const Built& built : {Built(forked), Built(merged)}) {
                // The exit depends on `leads` alone. As `turnSwitch` picks between the first and
                // the second branch, both of its values can lead the same way only if the layout
                // changes the neighbour order to suit.
                EXPECT_EQ(built.exitFrom(0), (leads == Way::main ? Vec2{70, 0} : Vec2{42, 42}));
                EXPECT_EQ(built.layout.markers[1].turnSwitch, turnSwitch);
                EXPECT_EQ(built.network.position(built.pointOf(1)), Vec2{});
            }
        }
    }
}

TEST(Layout, ASquareNotesTurnSwitchOnlyWhenToldAndLiesLikeAnyOther) {
    for (const SpeedSetting setting : {SpeedSetting::norm, SpeedSetting::zero}) {
        for (const bool turnSwitch : {false, true}) {
            Layout map;
            Line line = map.from(0, 0, east).spawn(1, 1).toX(70);
            line.square({.setting = setting, .turnSwitch = turnSwitch}).toX(140);

            const Built built(map);
            const LevelMarker& square = built.layout.markers[1];
            EXPECT_EQ(square.spd, setting);
            EXPECT_EQ(square.turnSwitch, turnSwitch);
            EXPECT_TRUE(square.normSpd && square.zeroSpd && !square.isSwitch);
            EXPECT_EQ(built.network.position(built.pointOf(1)), (Vec2{70, 0}));
            // On plain track `turnSwitch` must not affect the route.
            EXPECT_EQ(built.exitFrom(0), (Vec2{140, 0}));
        }
    }
}

TEST(Layout, AStartTrainFacesAlongItsLine) {
    for (const bool startDir : {false, true}) {
        Layout map;
        map.from(0, 0, east).toX(70).train({.vehicles = 3, .startDir = startDir}).toX(210);
        // With `startDir` a train heads for its second neighbour, otherwise for the first.
        // Reaching 210 and not 0 both times shows that the neighbours were ordered to match.
        EXPECT_EQ(Built(map).exitFrom(0), (Vec2{210, 0}));
    }
}

TEST(Layout, SaysWhereAMoveCannotBeMade) {
    // In the last case the turns of 21 lead through (21, -21) and (0, -42) to (-21, -21), and the
    // wider one of 42 then ends at (21, 21) instead of the start at (0, 0).
    const std::pair<std::function<void(Line)>, const char*> cases[] = {
        {[](Line line) { line.straight(10); }, "at (0, 0) heading east: cannot run 10"},
        {[](Line line) { line.toX(-7); }, "cannot run -7"},
        {[](Line line) { line.toY(7); }, "does not run along"},
        {[](Line line) { line.left(30); }, "radius"},
        {[](Line line) { line.bendRight().left(21); },
         "at (42, 21) heading southEast: only a bend"},
        {[](Line line) { line.bendRight().straight(14); }, "multiple of 21"},
        {[](Line line) { line.toX(70).merge(); }, "at (70, 0) heading east: nothing to merge"},
        {[](Line line) { line.toX(70).square(); }, "both sides"},
        {[](Line line) { line.toX(70).fork().left(21); }, "a fork needs"},
        {[](Line line) { line.left(21).left(21).left(21).left(42).closeRing(); }, "ring began"},
    };
    for (const auto& each : cases) {
        // Building belongs inside the lambda, so that a mistake noticed only then is caught as
        // well.
        const auto lay = [&] {
            Layout map;
            each.first(map.from(0, 0, east));
            return map.build();
        };
        EXPECT_THAT(lay, testing::ThrowsMessage<LayoutError>(testing::HasSubstr(each.second)));
    }
}

}  // namespace
}  // namespace orvanta::levels
