/*
 * Renders outlines and small scenes into bitmaps and judges them by single pixels or by their
 * total ink, with some tolerance for smoothed edges. An empty stage comes out white, 255, so black
 * at half alpha reads about 127.
 */
#include <numbers>

#include "runtime/Scene.h"
#include "runtime/display/Image.h"
#include "runtime/render/Stroker.h"

namespace orvanta {
namespace {

using Drawing = Scene;

double inkIn(const Outline& outline, double alpha = 1) {
    Bitmap bitmap = Bitmap::blank(100, 100);
    fillOutline(bitmap, outline, {}, {0, alpha});
    double ink = 0;
    // Starts at the first alpha byte. Partly covered pixels count in part, so at full alpha the
    // sum is the area in pixels.
    for (std::size_t i = 3; i < bitmap.pixels.size(); i += Bitmap::channels)
        ink += bitmap.pixels[i] / 255.0;
    return ink;
}

int redAt(const Bitmap& bitmap, int x, int y) {
    return *bitmap.at(x, y);
}

TEST(Lines, CoverTheAreaOfTheirCapsAndJoints) {
    // The repeated point makes a segment without length, which must add nothing. Two arms of 40 by
    // 10 less the 5 by 5 they share cover 775; a miter adds 25, a bevel 12.5, and each square cap
    // 50.
    const std::vector<Vec2> corner{{20.3, 20.3}, {20.3, 20.3}, {60.3, 20.3}, {60.3, 60.3}};
    constexpr double disc = std::numbers::pi * 25;
    struct Case {
        LineCaps caps;
        LineJoints joints;
        double area;
    };
    for (const Case& c : {Case{LineCaps::none, LineJoints::miter, 800},
                          Case{LineCaps::none, LineJoints::bevel, 787.5},
                          Case{LineCaps::square, LineJoints::miter, 900},
                          Case{LineCaps::round, LineJoints::round, 775 + 1.25 * disc}}) {
        EXPECT_NEAR(inkIn(strokeOutline(corner, {10, {}, c.caps, c.joints})), c.area, 4);
    }
}

TEST(Lines, AreBlendedOnceWhereTheyCrossThemselvesAndCutAtTheBitmapsEdge) {
    const Outline loop = strokeOutline({{10, 50}, {90, 50}, {50, 10}, {50, 90}}, {10});
    // Blending each segment by itself would give 0.75 on the 10 by 10 crossing, about 25 too much
    // ink.
    EXPECT_NEAR(inkIn(loop, 0.5), inkIn(loop) / 2, 10);
    EXPECT_NEAR(inkIn({{{-1e12, -1e12}, {1e12, -1e12}, {1e12, 50}, {-1e12, 50}}}), 5000, 1);
}

TEST_F(Drawing, AFlattenedLayerIsCutOffAndStaysSharpAfterAResize) {
    auto& layer = stage.addNew();
    addBox(layer, {50, 0, 150, 100}, {0, 0.5});
    layer.flatten({0, 0, 100, 100});
    EXPECT_EQ(layer.children().size(), 1U);
    EXPECT_EQ(redAt(host.shot(), 150, 50), 255);

    stage.setOutputSize({800, 200});
    const Bitmap stretched = host.shot();
    // The width grows from 200 to 800, so the box's edge at 50 must fall exactly on 200.
    EXPECT_EQ(redAt(stretched, 199, 100), 255);
    EXPECT_NEAR(redAt(stretched, 200, 100), 127, 1);
}

TEST_F(Drawing, AThinLineSurvivesInAPictureShownAtAQuarterOfItsSize) {
    Bitmap lined = Bitmap::blank(40, 40);
    for (int y = 0; y < 40; ++y) lined.at(20, y)[3] = 255;
    stage.addNew<Image>(lined).setScale(0.25);
    // One dark column among the four that share pixel 5 leaves three quarters of the white.
    EXPECT_NEAR(redAt(host.shot(), 5, 5), 255 * 0.75, 2);
}

TEST_F(Drawing, ABlurSpreadsAnEdgeKeepsTheRimAndFollowsItsContent) {
    auto& layer = stage.addNew();
    Shape& half = addBox(layer, {0, 0, 100, 100});
    layer.setBlur(Vec2{8, 8});
    const Bitmap blurred = host.shot();
    EXPECT_LE(redAt(blurred, 0, 0), 2);
    EXPECT_LE(redAt(blurred, 94, 99), 2);
    EXPECT_NEAR(redAt(blurred, 99, 50), 127, 20);
    EXPECT_EQ(redAt(blurred, 105, 50), 255);

    half.setX(100);
    // The box has left this pixel, so a blur kept from the first shot would show.
    EXPECT_EQ(redAt(host.shot(), 50, 50), 255);
}

}  // namespace
}  // namespace orvanta
