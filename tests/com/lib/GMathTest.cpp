/*
 * Tests the vector helpers with small cases that can be worked out by hand: directions,
 * interpolation, curve points and the crossing of two segments. Results that involve rounding are
 * compared by distance, the others exactly.
 */
#include "com/lib/GMath.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(GMath, DirectionsAreThoseOfTheScreen) {
    // The result is (y, -x) scaled to length 1, here (4, -3) / 5. The zero vector has no direction
    // and stays zero.
    EXPECT_LT(distance(GMath::cross({3, 4}), {0.8, -0.6}), 1e-15);
    EXPECT_EQ(GMath::cross({}), Vec2{});
    EXPECT_EQ(GMath::getVecAngle({0, 1}), 90);
    EXPECT_EQ(GMath::getVecAngle({-1, 0}), 180);
    EXPECT_EQ(GMath::getVecAngle({}), 0);
    // The factor is not clamped: 1 + 2 * 3 is 7 and 2 + 2 * 6 is 14.
    EXPECT_EQ(GMath::lerpVec({1, 2}, {4, 8}, 2), (Vec2{7, 14}));
}

TEST(GMath, BezierHandlesAreOffsetsFromTheirAnchors) {
    // Four parts give five points, ends included. The control points are (60, 20) and (50, 50), so
    // the middle x is (10 + 180 + 150 + 100) / 8 = 55.
    EXPECT_EQ(
        GMath::bezierCurve({10, 20}, {100, 50}, {50, 0}, {-50, 0}, 4),
        (std::vector<Vec2>{{10, 20}, {38.125, 24.6875}, {55, 35}, {71.875, 45.3125}, {100, 50}}));
}

TEST(GMath, SegmentsCrossByAHalfOpenSideTest) {
    struct Case {
        const char* what;
        Vec2 c;
        Vec2 d;
        std::optional<Vec2> crossing;
    };
    // A point on the line counts with the side where y is positive. From (5, 0), going to y = -5
    // therefore changes sides and going to y = 5 does not.
    const std::vector<Case> cases = {
        {"across", {4, -5}, {6, 5}, Vec2{5, 0}},
        {"ends on it from the left", {5, 0}, {5, -5}, Vec2{5, 0}},
        {"ends on it from the right", {5, 0}, {5, 5}, {}},
        {"through its start", {0, -5}, {0, 5}, Vec2{0, 0}},
        {"through its end", {10, -5}, {10, 5}, Vec2{10, 0}},
        {"before its start", {-1, -5}, {-1, 5}, {}},
        {"past its end", {11, -5}, {11, 5}, {}},
        {"on the same line", {2, 0}, {8, 0}, {}},
        {"a shared end", {10, 0}, {5, -5}, {}},
        {"a single point", {5, 0}, {5, 0}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GMath::lineIntersect({0, 0}, {10, 0}, c.c, c.d), c.crossing) << c.what;
        EXPECT_EQ(GMath::lineIntersect({0, 0}, {10, 0}, c.d, c.c), c.crossing) << c.what;
    }
    const auto slanted = GMath::lineIntersect({1, 1}, {7, 9}, {0, 7}, {8, 3});
    EXPECT_LT(distance(slanted.value_or(Vec2{}), {4, 5}), 1e-12);
}

}  // namespace
}  // namespace orvanta
