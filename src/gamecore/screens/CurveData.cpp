/*
 * Builds the motion curves for the open screen from pairs of keys, each a point with two handles.
 * The curves share one set of channels, so they differ in their points, their handles and, in one
 * case, their duration. In each of them the end point lies left of the start.
 */
#include "gamecore/screens/CurveData.h"

namespace orvanta {

namespace {

/// Fast at first and easing out, without turning, scaling or fading.
MotionCurve slide(const CurveKey& from, const CurveKey& to, double duration = 1.39999) {
    // The time channel turns elapsed time into progress along the path: after 42% of the duration,
    // 82% of the way is done. The other channels hold one value from start to end.
    return {
        .duration = duration,
        .keys = {from, to},
        .chns =
            {
                {"time",
                 1,
                 {{0, 0}, {0.42073, 0.82142}, {0.56463, 0.91964}, {0.6939, 0.98214}, {1, 1}}},
                {"rotation", 360, {{0, 0}, {1, 0}}},
                {"scale", 1, {{0, 1}, {1, 1}}},
                {"z", 10, {{0, 0.1}, {1, 0.1}}},
                {"alpha", 1, {{0, 1}, {1, 1}}},
            },
    };
}

/// A slide that leaves and arrives horizontally.
MotionCurve levelSlide(Vec2 from, Vec2 to) {
    // The handles are equal, opposite and without height, so the path is level at both ends even
    // where the heights differ, as from 285 to 319.24998 in pencilWalkthrough.
    constexpr Vec2 handle{60, 0};
    return slide({from, handle, -handle}, {to, handle, -handle});
}

}  // namespace

// The first three curves have handles of their own, and the rest use levelSlide. The two icons
// both travel 290.75 to the left in the same time, so they stay 62 apart if started together.
CurveData::CurveData()
    : rubberStart(slide({{747.79999, 105.69999}, {66.1472, -2.86035}, {-46.99805, 2.0323}},
                        {{421.04998, 140.04998}, {55.5, -6.4}, {-58.48813, 6.74457}})),
      pencilInstructions(slide({{1242.09999, 204.55}, {66.06923, -4.30011}, {-108.04805, 7.0323}},
                               {{720.14999, 233.64999}, {122.85, -7.05}, {-58.77902, 3.37315}},
                               1.4)),
      pencilMoreGames(slide({{1230.79999, 435.8}, {65.94286, 5.93061}, {-32.99805, -2.96769}},
                            {{720.29998, 419.24998}, {36.5, 1.59999}, {-58.81924, -2.57837}})),
      facebookIcon(levelSlide({743.79999, 37.84999}, {453.04998, 38.04998})),
      twitterIcon(levelSlide({805.79999, 36.84999}, {515.04998, 37.04998})),
      pencilSelectLevel(levelSlide({1199.04999, 287}, {720.79999, 291.84998})),
      pencilWalkthrough(levelSlide({1211.04999, 285}, {720.29998, 319.24998})),
      pencilHighScores(levelSlide({1214.04999, 312}, {722.29998, 362.24998})),
      pencilAddGame(levelSlide({774.04999, 475.94999}, {247.74999, 475.79998})) {}

}  // namespace orvanta
