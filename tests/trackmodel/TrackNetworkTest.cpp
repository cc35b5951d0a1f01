/*
 * Checks how track blocks merge into a network of numbered points, and where a walk along it ends.
 * The Building tests place blocks and look at the points; the Walking tests take a ready fork or
 * wire points by hand, then follow the track. Both names stand for one fixture, and several broken
 * layouts must give a log line as well as a result.
 */
#include <limits>

#include "trackmodel/TrackFixture.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using Kind = MarkerListEntry::Kind;
using Building = TrackFixture;
using Walking = TrackFixture;

// Unturned, the far end lies at (42, 21) from the block's place. Mirroring gives (-42, 21) and the
// turn by 90 then (-21, -42), hence (79, 58); turning first would give (121, 142). Fractions of a
// degree are cut off towards zero.
TEST_F(Building, MirrorsThenTurnsByWholeDegreesThenMoves) {
    const struct {
        double rotation;
        int sx;
        Vec2 end;
    } cases[] = {{-0.5, 1, {142, 121}}, {90.7, 1, {79, 142}}, {450, 1, {79, 142}},
                 {-90, 1, {121, 58}},   {180, 1, {58, 79}},   {0, -1, {58, 121}},
                 {90, -1, {79, 58}}};
    for (const auto& each : cases) {
        build({block("a1", 100, 100, each.rotation, each.sx)});
        EXPECT_EQ(points[9].position(), each.end) << each.rotation << ' ' << each.sx;
    }
}

// Ends touch when they differ by at most 1 on each axis, so (43, 1) joins. Directions may be 20
// degrees apart, and 160 passes because a line that runs back is 20 short of 180.
TEST_F(Building, JoinsEndsThatTouchAndLineUp) {
    const struct {
        Vec2 start;
        double rotation;
        bool joins;
    } cases[] = {{{43, 1}, 0, true},    {{43.01, 0}, 0, false}, {{42, -1.01}, 0, false},
                 {{42, 0}, 20, true},   {{42, 0}, 21, false},   {{42, 0}, 90, false},
                 {{42, 0}, 159, false}, {{42, 0}, 160, true}};
    for (const auto& each : cases) {
        build({block("line60", 0, 0), block("line60", each.start.x, each.start.y, each.rotation)});
        EXPECT_EQ(points.size(), each.joins ? 3 : 4) << each.start.x << ' ' << each.rotation;
        EXPECT_EQ(points[1].position(), (Vec2{42, 0}));
    }
}

TEST_F(Building, ListsNeighboursInBlockOrderAndRenumbers) {
    build({block("arc90_30", 42, -21), block("line60", 0, 0), block("nothing", 0, 0),
           block("line60", 42, 0)});
    // The lines add two points each to the arc's ten, and two of those four merge into point 0, so
    // the last far end is 11 and not 13.
    EXPECT_THAT(points[0].indices, ElementsAre(1, 10, 11));
    EXPECT_THAT(points[11].indices, ElementsAre(0));
    EXPECT_THAT(network.connectPoints, ElementsAre(0, 9, 10, 11));
    EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Walking, ReportsSignsPassedButNotThoseAtEitherEnd) {
    buildFork();
    points[0].stop = points[1].stop = points[2].stop = points[2].turnSwitch = true;
    points[1].setSpd = 35;

    std::vector<Vec2> route;
    // The walk starts 2 past point 0, so it meets point 1 after 40 and point 2 after 82. The last
    // 10 lie on the branch to 3, and 42 - 10 gives dRevOffs.
    const FollowTrackResult walk = network.followTrack(0, 1, 2, 92, &route);
    EXPECT_THAT(walk.markerList,
                ElementsAre(FieldsAre(Kind::setSpd, 1, 40, 35), FieldsAre(Kind::stop, 1, 40, 0),
                            FieldsAre(Kind::stop, 2, 82, 0)));
    EXPECT_THAT(route, ElementsAre(IsAt(2, 0), IsAt(42, 0), IsAt(84, 0), IsAt(94, 0)));
    EXPECT_EQ(std::tuple(walk.dFirst, walk.dNext, walk.dOffs, walk.switchIdx),
              std::tuple(2, 3, 10, 2));
    EXPECT_NEAR(walk.dRevOffs, 32, 1e-9);

    const FollowTrackResult exact = network.followTrack(1, 2, 0, 42);
    EXPECT_THAT(exact.markerList, IsEmpty());
    EXPECT_EQ(std::tuple(exact.dNext, exact.dRevOffs, exact.switchIdx),
              std::tuple(2, 0, std::nullopt));
}

TEST_F(Walking, OverflowsOnlyPastADeadEnd) {
    buildFork();
    points[0].closed = points[0].turnBack = points[0].stop = true;
    EXPECT_THAT(network.followTrack(1, 0, 2, 40).dPoint, Optional(IsAt(0, 0)));

    const FollowTrackResult walk = network.followTrack(1, 0, 2, 41);
    EXPECT_TRUE(walk.overflow);
    EXPECT_EQ(std::tuple(walk.dFirst, walk.dNext, walk.dPoint), std::tuple(-1, -1, std::nullopt));
    // At a dead end the stop sign on the same point is not listed.
    EXPECT_THAT(walk.markerList, ElementsAre(FieldsAre(Kind::closed, 0, 40, 0),
                                             FieldsAre(Kind::turnBack, 0, 40, 0)));
}

TEST_F(Walking, ASwitchChoosesOnlyForTrainsFromItsTrunk) {
    buildFork();
    for (const bool turnSwitch : {false, true}) {
        points[2].turnSwitch = turnSwitch;
        EXPECT_EQ(network.getSwitchSide(2, 1), turnSwitch ? 3 : 4);
        EXPECT_EQ(chosenBranch(network, 2), turnSwitch ? 3 : 4);
        EXPECT_EQ(network.getSwitchSide(2, 3), 1);
        EXPECT_EQ(network.getSwitchSide(2, 4), 1);
    }
    EXPECT_EQ(network.getSwitchSide(1, 0), std::nullopt);
    EXPECT_EQ(network.getSwitchSide(2, 0), std::nullopt);
    EXPECT_THAT(logged, ElementsAre("getSwitchSide() indices length != 3",
                                    "getSwitchSide() cannot found pFrom!"));
}

TEST_F(Walking, EndsAtASwitchWithoutAWayOn) {
    // Both branches leave at right angles to the line from 0, so neither is a way on for the last
    // 5 of the walk.
    wire({{0, 0, {1}}, {10, 0, {0, 2, 3}}, {10, 10, {1}}, {10, -10, {1}}});
    EXPECT_TRUE(network.followTrack(0, 1, 0, 15).overflow);
    EXPECT_EQ(chosenBranch(network, 1), std::nullopt);
    EXPECT_THAT(logged, ElementsAre("getSwitchSide() sa1, sa2 error!", "switch angle error"));
}

TEST_F(Walking, StaysBeforeAPointWithTooManyNeighbours) {
    wire({{0, 0, {1}}, {10, 0, {0, 2, 2, 2}}, {20, 0, {1}}});
    // Each arrival at point 1 logs an error, takes 10 off the distance and keeps to the same
    // segment: 25, 15, then 5.
    EXPECT_THAT(network.followTrack(0, 1, 0, 25).dPoint, Optional(IsAt(5, 0)));
    EXPECT_THAT(logged, ElementsAre("followTrack() error!", "followTrack() error!"));
}

TEST_F(Walking, NeverGoesRoundForEver) {
    wire({{0, 0, {1}}, {0, 0, {0, 0, 0, 0}}});
    EXPECT_TRUE(network.followTrack(0, 1, 0, 1).overflow);

    wire({{0, 0, {1, 2}}, {0, 0, {0, 2}}, {0, 0, {0, 1}}});
    EXPECT_TRUE(network.followTrack(0, 1, 0, 1).overflow);
    EXPECT_EQ(network.followTrack(0, 1, 0, 0).dRevOffs, 0);

    // One lap is 3 + 5 + 4 = 12, so 1201 is a hundred laps and 1 more.
    wire({{0, 0, {1, 2}}, {3, 0, {0, 2}}, {0, 4, {0, 1}}});
    EXPECT_THAT(network.followTrack(0, 1, 0, 1201).dPoint, Optional(IsAt(1, 0)));
    EXPECT_TRUE(network.followTrack(0, 1, 0, std::numeric_limits<double>::infinity()).overflow);
}

}  // namespace
}  // namespace orvanta
