/*
 * Tests motion along curves: position by arc length, the pose that channels give at a time, and
 * the reading of JSON. A path is built from a curve or from text, measured when it is made and
 * then queried. Paths without keys answer with no value, and malformed text throws.
 */
#include "com/lib/GPath.h"

#include <gtest/gtest.h>

#include "runtime/display/Container.h"

namespace orvanta {
namespace {

TEST(GPath, TravelsByArcLength) {
    const std::vector<CurveKey> corner = {{{0, 0}}, {{30, 0}}, {{30, 90}}};
    // Only the handles that face the span bend it.
    const std::vector<CurveKey> arch = {{{0, 0}, {99, 99}, {0, 40}}, {{50, 0}, {0, 40}, {99, 99}}};
    struct Case {
        std::vector<CurveKey> keys;
        double u;
        Vec2 expected;
    };
    // The corner is 30 + 90 = 120 long, so 0.0625 lies 7.5 along it and 0.5 lies 30 into the
    // second span. Values outside 0 to 1 stop at the ends. A single key or two equal ones have no
    // length and give their point.
    const std::vector<Case> cases = {
        {corner, -1, {0, 0}},      {corner, 0.0625, {7.5, 0}},
        {corner, 0.25, {30, 0}},   {corner, 0.5, {30, 30}},
        {corner, 2, {30, 90}},     {arch, 0.5, {25, 30}},
        {{{{5, 6}}}, 0.5, {5, 6}}, {{{{5, 6}}, {{5, 6}}}, 0.5, {5, 6}},
    };
    for (const Case& c : cases) {
        // An empty result becomes a point far enough from the expected ones to fail the check.
        const auto position = GPath(MotionCurve{.keys = c.keys}).getPosition(c.u);
        EXPECT_LT(distance(position.value_or(Vec2{-1, -1}), c.expected), 0.01) << c.u;
    }
    const GPath measured(MotionCurve{.keys = corner});
    // The key's `dist` was not given; the path fills it in with the length up to that key.
    EXPECT_NEAR(measured.getCurve().keys.at(1).dist, 30, 1e-9);
    EXPECT_NEAR(measured.getLength(), 120, 1e-9);
}

TEST(GPath, ChannelsGiveThePose) {
    // Of two channels with one name the first counts, so the constant 7 is ignored. A channel's
    // value is multiplied by its factor: halfway to 0.25 is 0.125, and 360 times that is 45.
    const GPath path(MotionCurve{.keys = {{{0, 0}}, {{100, 0}}},
                                 .chns = {{"time", 1, {{0, 0}, {1, 1}}},
                                          {"rotation", 360, {{0, 0}, {0.5, 0.25}, {0.8, 0.5}}},
                                          {"rotation", 1, {{0, 7}, {1, 7}}},
                                          {"scale", 2, {{0, 1}, {1, 1}}},
                                          {"z", 1, {{0, 0}, {1, 2}}}}});
    struct Case {
        double t;
        double x;
        double rotation;
        double scale;
    };
    const auto clip = std::make_shared<Container>();
    // The scale is 2 divided by z, with z kept at 0.1 or more: 2 / 0.1 is 20, 2 / 0.5 is 4 and 2 /
    // 2 is 1.
    for (const Case& c : {Case{-1, 0, 0, 20}, Case{0.25, 25, 45, 4}, Case{3, 100, 180, 1}}) {
        path.updateClip(*clip, c.t);
        EXPECT_NEAR(clip->position().x, c.x, 0.01);
        EXPECT_EQ(clip->rotation(), c.rotation);
        EXPECT_EQ(clip->scale(), (Vec2{c.scale, c.scale}));
        // Without an alpha channel the clip ends up at 0.
        EXPECT_EQ(clip->alpha(), 0);
    }
}

TEST(GPath, ReadsJsonAndCopesWithChannelsThatHaveTooFewKeys) {
    const GPath path(R"({"cid": null, "duration": 1.4, "mapx": 3,
        "keys": [{"pos": {"x": 1, "y": 2}, "c1": {"x": 3, "y": 4}, "c2": {"x": 5, "y": 6}}],
        "chns": [{"name": "alpha", "yFactor": 0.5, "keys": [{"pos": {"x": 0, "y": 1}}]},
                 {"name": "time", "yFactor": 1}]})");
    EXPECT_EQ(path.getDuration(), 1.4);
    EXPECT_EQ(path.getCurve().keys.at(0).c2, (Vec2{5, 6}));
    const ObjectValues pose = path.getObjectValues(0.5).value_or(ObjectValues{});
    EXPECT_EQ(pose.pos, (Vec2{1, 2}));
    // A channel with one key is constant: 1 times the factor 0.5.
    EXPECT_EQ(pose.alpha, 0.5);

    // Empty text is accepted as a path without keys, unlike the broken texts in the next test.
    EXPECT_FALSE(GPath("").getObjectValues(0));
    EXPECT_FALSE(GPath("{}").getPosition(0));
}

TEST(GPath, RefusesMalformedJson) {
    for (const char* text : {"{", "[]", "null", "\xFF", R"({"keys": 3})", R"({"keys": [{}]})",
                             R"({"keys": [{"pos": [1, 2]}]})", R"({"chns": [{"name": 1}]})",
                             R"({"cid": []})", R"({"duration": 1e999})"}) {
        EXPECT_THROW(GPath{text}, CurveError) << text;
    }
}

}  // namespace
}  // namespace orvanta
