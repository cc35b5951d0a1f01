/*
 * Lays markers and signs on small networks and checks the settings, log lines and drawings that
 * come of them. applyMarkers writes into the network's points and returns pairs of point and
 * marker number; the fixture keeps what it logs. The track comes mostly from buildFork, whose
 * points 0 to 3 lie at x = 0, 42, 84 and 126.
 */
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"
#include "trackmodel/TrackFixture.h"
#include "trackmodel/TrackGeometry.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using Markers = TrackFixture;

TEST_F(Markers, ReplaceTheSettingsOfThePointsTheyLieOn) {
    buildFork();
    std::vector<LevelMarker> markers{{.x = 127, .turnBack = true},
                                     {.x = 42.999, .y = -0.999, .spd = SpeedSetting::zero}};
    // The second marker is 0.999 off point 1 on both axes and still lies on it. The turn-back
    // marker yields no pair.
    EXPECT_THAT(applyMarkers(network, markers, {60, 30}), ElementsAre(FieldsAre(1, 1)));
    EXPECT_TRUE(points[1].stop);

    for (const auto& [setting, limit] :
         {std::pair{SpeedSetting::norm, 60}, {SpeedSetting::half, 30}}) {
        markers[1].spd = setting;
        applyMarkers(network, markers, {60, 30});
        EXPECT_EQ(points[1].setSpd, limit);
        EXPECT_FALSE(points[1].stop);
    }
    // Applying no markers wipes the limit of 30 left by the loop, so settings do not pile up from
    // call to call.
    applyMarkers(network, {}, {});
    EXPECT_EQ(points[1].setSpd, 0);
}

TEST_F(Markers, BadPointsAreLoggedWithPositionsCutTowardZero) {
    build({block("line90", 0, 0), block("line60", 63, 0), block("a1", 63, 0),
           block("arc90_30", 63, -21), block("line10", -21, 84)});
    const std::vector<LevelMarker> markers{{.x = 63, .isSwitch = true},
                                           {.x = -21, .y = 84},
                                           {.x = -20.5, .y = 84.5},
                                           {.x = -21, .y = 84}};
    EXPECT_THAT(applyMarkers(network, markers, {}), ElementsAre(FieldsAre(testing::_, 1)));
    // The switch marker says exactly 63, so 62 is a computed point a hair below 63 with its
    // fraction cut off. Likewise -20.5 becomes -20, not -21. The third marker on that point adds
    // no further line.
    EXPECT_THAT(logged, ElementsAre("Too much connectpnts at [62;0]", "More marker at [-20;84]"));
}

// The angle loses its fraction before it is rounded: 22.9 becomes 22, and 22 / 45 rounds to 0,
// although 22.9 / 45 would round to 1. Whole turns are dropped first, 400 to 40 and then 45, but
// the result is not wrapped again, so 359 gives 360.
TEST_F(Markers, SignsStandInEighthsOfATurn) {
    const std::pair<double, int> cases[] = {{22.9, 0},      {23, 45},  {-22, 0},    {-23, -45},
                                            {-179.5, -180}, {400, 45}, {-400, -45}, {359, 360}};
    for (const auto& [angle, snapped] : cases) EXPECT_EQ(snap45Degree(angle), snapped) << angle;

    buildFork();
    // The level line gives 90, and the end of the branch, where the track runs straight up, gives
    // 0.
    EXPECT_EQ(signRotation(network, 1), 90);
    EXPECT_EQ(signRotation(network, 12), 0);
}

TEST_F(Markers, TheSwitchArrowStopsAtADeadEndAndPointsOffIt) {
    buildFork();
    const auto arrow = com.drawSwitchArrow(2, 3);
    const auto figures = [&](int child) {
        return dynamic_cast<const Shape&>(*arrow->children().at(child)).figures();
    };
    EXPECT_THAT(figures(0).at(0).points, ElementsAre(IsAt(84, 0), IsAt(126, 0)));
    // The head starts 0.2 before the end of the shaft, so no gap shows, and its tip reaches 5.4
    // beyond the last point.
    EXPECT_THAT(figures(1).at(0).points,
                ElementsAre(IsAt(125.8, -3.5), IsAt(125.8, 3.5), IsAt(131.4, 0)));
}

}  // namespace
}  // namespace orvanta
