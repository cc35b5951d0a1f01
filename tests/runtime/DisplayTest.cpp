/*
 * Changes the display tree and checks what follows: where objects sit, what area they cover, when
 * the stage's revision moves and which frame scripts run. Time is moved on with host.tick(), in
 * milliseconds. The last two tests feed the libraries from files held in memory, first a sound
 * description, then damaged ones whose errors must name the culprit.
 */
#include "runtime/Scene.h"
#include "runtime/assets/AssetError.h"
#include "support/FakePlatform.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Display = Scene;

TEST_F(Display, AChildHasOneContainerAndOneDepth) {
    auto& first = stage.addNew();
    auto& second = stage.addNew();
    auto& third = stage.addNew();
    stage.setChildIndex(third, 0);
    EXPECT_EQ(stage.childIndex(first), 1U);

    // Adding a child elsewhere takes it out of its old container, yet it still finds the stage
    // through its new parent.
    second.addChild(first.shared_from_this());
    EXPECT_EQ(stage.childIndex(first), std::nullopt);
    EXPECT_EQ(first.parent(), &second);
    EXPECT_EQ(first.stage(), &stage);
}

TEST_F(Display, BoxesFollowMirrorsAndTurns) {
    auto& group = stage.addNew();
    group.setPosition({50, 50});
    group.setScale({-1, 1});
    Shape& bar = addBox(group, {0, 0, 30, 10});
    // The mirror turns x from 0..30 into -30..0, and the group's place at 50 makes that 20..50.
    EXPECT_EQ(bar.stageBounds(), (Rect{20, 50, 30, 10}));

    const Shape& above = addBox(stage, {40, 20, 20, 20});
    EXPECT_FALSE(bar.overlaps(above));
    bar.setRotation(-90);
    // Turned by -90, the bar covers 40..50 by 20..50 on the stage and so meets the box at 40..60
    // by 20..40.
    EXPECT_TRUE(bar.overlaps(above));
    EXPECT_NEAR(group.height(), 30, 1e-9);
}

TEST_F(Display, OnlyAChangeThatCanBeSeenAsksForANewFrame) {
    auto& hidden = stage.addNew();
    Shape& inside = addBox(hidden, {0, 0, 5, 5});
    Shape& shown = addBox(stage, {0, 0, 5, 5});
    hidden.setVisible(false);

    const auto before = stage.revision();
    // Neither move can be seen: the first object's container is hidden, and the second already
    // stands at 0.
    inside.setX(10);
    shown.setX(0);
    host.tick(16);
    EXPECT_EQ(stage.revision(), before);
    shown.setX(1);
    EXPECT_NE(stage.revision(), before);
}

// Each new frame under a blur costs a whole blur, which hides such fine steps anyway.
TEST_F(Display, WhatMovesUnderABlurIsShownFifteenTimesASecondAndComesToRest) {
    auto& map = stage.addNew();
    Shape& moving = addBox(map, {0, 0, 5, 5});
    const auto step = [&] { moving.setX(moving.position().x + 1); };
    const auto framesInASecond = [&] {
        int frames = 0;
        for (int tick = 0; tick < 60; ++tick) {
            const auto before = stage.revision();
            step();
            // Twenty ticks of 16 and forty of 17 make exactly 1000 milliseconds.
            host.tick(tick % 3 == 0 ? 16 : 17);
            if (stage.revision() != before) ++frames;
        }
        return frames;
    };
    EXPECT_EQ(framesInASecond(), 60);
    map.setBlur(Vec2{8, 8});
    // Not counted, so that the next second starts with the slower rhythm already running.
    framesInASecond();
    EXPECT_EQ(framesInASecond(), 15);

    // Ends right after a frame has been shown, so the step that follows comes too early for the
    // next one. It must still appear within the four ticks after that, although nothing moves any
    // more.
    for (auto shown = stage.revision(); stage.revision() == shown; host.tick(16)) step();
    const auto shown = stage.revision();
    step();
    host.tick(16);
    EXPECT_EQ(stage.revision(), shown);
    host.tick(16, 4);
    EXPECT_NE(stage.revision(), shown);
}

TEST_F(Display, FrameScriptsRunOnEntryAndOneAfterTheOther) {
    auto& clip = stage.addNew<Clip>(4);
    clip.setFrameScript(1, [&] {
        // The jump does not run script 2 at once: that waits until this script has returned, so
        // "1" is heard first.
        clip.gotoAndPlay(2);
        heard.emplace_back("1");
    });
    clip.setFrameScript(2, [&] { heard.emplace_back("2"); });
    clip.setFrameScript(4, [&] {
        clip.stop();
        heard.emplace_back("4");
    });
    host.tick(16);
    EXPECT_THAT(takeHeard(), ElementsAre("1", "2"));
    host.tick(16, 5);
    // Frame 99 is past the end and the clip already stands on the last frame, so script 4 must not
    // run again.
    clip.gotoAndStop(99);
    EXPECT_THAT(heard, ElementsAre("4"));
}

TEST_F(Display, APictureIsBuiltFromItsDescription) {
    FakeAssets assets;
    assets.files["pack/pictures.json"] = R"({
        "Lamp": {"frameCount": 2, "labels": {"lit": 2}, "children": [
            {"image": "off.png", "box": [0, 0, 10, 10], "frames": [1, 1]},
            {"image": "on.png", "box": [-5, -5, 20, 20], "frames": [2, 2]}]},
        "Street": {"children": [{"name": "lamp", "asset": "Lamp", "x": 100}]}})";
    PictureLibrary pictures(assets, "pack");
    const auto street = pictures.create("Street");

    EXPECT_EQ(street->bounds(), (Rect{100, 0, 10, 10}));
    street->child("lamp").gotoAndStop("lit");
    EXPECT_EQ(street->bounds(), (Rect{95, -5, 20, 20}));
    // A second street starts at frame 1, untouched by the lamp lit above.
    EXPECT_EQ(pictures.create("Street")->child("lamp").currentFrame(), 1);
}

TEST_F(Display, AMissingOrDamagedAssetIsNamed) {
    FakeAssets assets;
    assets.files = {{"good/pictures.json", R"({"Dot": {"children": [{"image": "dot.png"}]}})"},
                    {"good/dot.png", "not a picture"},
                    {"bad/pictures.json", R"({"Dot": {"x": "left"}})"},
                    {"fonts/Cut.otf",
                     host.runtime().platform.assets.read("fonts/GUIFont.otf").substr(0, 5000)}};
    // The constructors stand outside the attempts, so damage may only come to light on use.
    // Likewise create("Dot") must work although its image cannot be decoded; pixels() is what
    // reports that.
    PictureLibrary good(assets, "good");
    PictureLibrary bad(assets, "bad");
    FontLibrary fonts(assets, {{"Cut"}});

    const std::map<std::string, std::function<void()>> attempts{
        {"Dash", [&] { static_cast<void>(good.create("Dash")); }},
        {"tail", [&] { static_cast<void>(good.create("Dot")->child("tail")); }},
        {"good/dot.png", [&] { static_cast<void>(good.pixels("Dot")); }},
        {"bad/pictures.json", [&] { static_cast<void>(bad.create("Dot")); }},
        {"fonts/Cut.otf", [&] { fonts.find("Cut"); }},
        {"nowhere.png", [&] { host.runtime().platform.assets.read("nowhere.png"); }},
    };
    for (const auto& [name, attempt] : attempts) {
        EXPECT_THAT(attempt, ThrowsMessage<AssetError>(HasSubstr(name)));
    }
}

}  // namespace
}  // namespace orvanta
