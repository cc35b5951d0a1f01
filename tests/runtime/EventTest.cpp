/*
 * Checks how events, input and timers reach their handlers. Handlers write words into `heard`,
 * whose order shows who was reached and when; takeHeard() also empties the list, so later checks
 * see only what came after. Presses and keys enter through the host's Input and climb from the
 * object they reach to its containers.
 */
#include "runtime/Scene.h"

namespace orvanta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Events = Scene;
constexpr EventType<> ping{"ping"};

TEST_F(Events, AKeyListensOnceAndASubscriptionOnlyWhileItIsKept) {
    EventDispatcher dispatcher;
    // The second call has the same key, so it adds no second handler.
    for (int i = 0; i < 2; ++i)
        dispatcher.listen(ping, {this, "keyed"}, [&] { heard.emplace_back("keyed"); });
    Subscription kept = dispatcher.subscribe(ping, [&] { heard.emplace_back("kept"); });
    dispatcher.dispatch(Event(ping.name));
    EXPECT_THAT(takeHeard(), ElementsAre("keyed", "kept"));

    dispatcher.unlisten(ping, {this, "keyed"});
    // Assigning an empty subscription gives up the old one and so ends it.
    kept = {};
    dispatcher.dispatch(Event(ping.name));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Events, ListenersAddedOrRemovedDuringADispatchMissIt) {
    EventDispatcher dispatcher;
    Subscription later;
    // Has to be registered first: it cancels a handler that stands behind it in the same dispatch
    // and adds another, and neither may be heard.
    dispatcher.listen(ping, [&] {
        later.cancel();
        record(dispatcher, ping, "added");
    });
    later = dispatcher.subscribe(ping, [&] { heard.emplace_back("removed"); });
    dispatcher.dispatch(Event(ping.name));
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Events, APressGoesToTheTopmostObjectThenUpWithLocalCoordinates) {
    record(addBox(stage, {0, 0, 200, 100}), events::pointerDown, "below");
    auto& group = stage.addNew();
    group.setPosition({100, 20});
    group.setRotation(90);
    group.setScale(2);
    Shape& button = addBox(group, {0, 0, 20, 20});
    button.setAlpha(0);
    addBox(stage, {0, 0, 200, 100}).setPointerEnabled(false);
    addBox(stage, {0, 0, 200, 100}).setVisible(false);

    Vec2 local;
    button.listen(events::pointerDown, [&](const PointerEvent& event) { local = event.local; });
    record(group, events::pointerDown, "group");
    record(stage, events::pointerDown, "stage");
    host.click({90, 50});

    EXPECT_THAT(heard, ElementsAre("group", "stage"));
    // A point (x, y) of the button lands on (100 - 2y, 20 + 2x), so the click at (90, 50) is (15,
    // 5) there.
    EXPECT_NEAR(distance(local, {15, 5}), 0, 1e-9);
}

TEST_F(Events, AHandlerMayDestroyItsOwnScreen) {
    auto& screen = stage.addNew();
    const auto watcher = screen.weak_from_this();
    // The stage lets go of the screen while the press is still climbing. The screen must live
    // until the press has passed through it, and no longer.
    addBox(screen, {0, 0, 50, 50}).listen(events::pointerDown, [&] { stage.removeChildren(); });
    record(screen, events::pointerDown, "screen");
    record(stage, events::pointerDown, "stage");
    host.click({10, 10});

    EXPECT_THAT(heard, ElementsAre("screen", "stage"));
    EXPECT_TRUE(watcher.expired());
}

TEST_F(Events, HoverFollowsObjectsUnderARestingPointerAndEndsWithATouch) {
    auto& group = stage.addNew();
    group.setHandCursor(true);
    addBox(group, {0, 0, 20, 20});
    addBox(group, {20, 0, 20, 20});
    record(group, events::pointerOver, "over");
    record(group, events::pointerOut, "out");

    input.pointerMove({10, 10});
    // Both boxes belong to the group, so going from one to the other neither leaves nor enters it.
    input.pointerMove({30, 10});
    EXPECT_THAT(takeHeard(), ElementsAre("over"));
    EXPECT_TRUE(input.handCursor());

    group.setX(100);
    // The pointer has not moved; the tick is what finds the group gone from under it.
    host.tick(16);
    EXPECT_THAT(takeHeard(), ElementsAre("out"));
    EXPECT_FALSE(input.handCursor());

    input.pointerDown({110, 10});
    input.pointerUp({110, 10});
    input.pointerLeave();
    host.tick(16);
    EXPECT_THAT(heard, ElementsAre("over", "out"));
}

TEST_F(Events, KeysReachTheStageEvenAfterTheFocusHasGone) {
    // Held here so that the screen loses the focus by being removed, not by being destroyed.
    const auto screen = std::make_shared<Container>();
    stage.setFocus(&stage.addChild(screen));
    record(*screen, events::keyDown, "screen");
    record(stage, events::keyDown, "stage");
    input.keyDown(keys::escape);
    screen->removeFromParent();
    input.keyDown(keys::escape);
    EXPECT_THAT(heard, ElementsAre("screen", "stage", "stage"));
}

TEST_F(Events, TheContextMenuTakesOnePressAndZoomKeepsThePointerTrue) {
    stage.setContextMenu({.items = {{"Ours", [&] { heard.emplace_back("ours"); }}}});
    record(addBox(stage, {0, 0, 200, 100}), events::pointerDown, "below");
    input.openContextMenu({0, 0});
    // The places depend on the menu's rows: y = 65 is the added entry, while (190, 95) below
    // misses them all and only shuts the menu. Neither press may reach the box.
    host.click({20, 65});
    input.openContextMenu({0, 0});
    host.click({190, 95});
    EXPECT_THAT(takeHeard(), ElementsAre("ours"));

    input.openContextMenu({0, 0});
    host.click({20, 10});  // zoom in
    host.click({100, 50});
    // Zoomed in twofold, (100, 50) on the output is (50, 25) on the stage.
    EXPECT_EQ(stage.pointerPosition(), (Vec2{50, 25}));
    EXPECT_THAT(heard, ElementsAre("below"));
}

TEST_F(Events, TimersKeepTheirRhythmAndMakeUpNoMissedPeriods) {
    Timers& timers = host.runtime().timers;
    int repeats = 0;
    const Subscription repeating = timers.every(25, [&] { ++repeats; });
    const Subscription once = timers.after(100, [&] { heard.emplace_back("once"); });
    // Dropping the returned subscription cancels the timer.
    static_cast<void>(timers.after(1, [&] { heard.emplace_back("dropped"); }));

    host.tick(20, 10);
    // Periods count from when a call was due, not from the late tick that made it: 200 / 25 = 8.
    // Counting from the tick would fire at 40, 80, 120, 160 and 200, only 5 times.
    EXPECT_EQ(repeats, 8);
    host.tick(1000);
    // Forty periods went by in this one tick, but a single call stands for them.
    EXPECT_EQ(repeats, 9);
    EXPECT_THAT(heard, ElementsAre("once"));
    EXPECT_FALSE(once.active());
}

}  // namespace
}  // namespace orvanta
