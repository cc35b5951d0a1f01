/*
 * Tests input handling by dispatching pointer and key events to display objects. The first test
 * follows events to the callbacks, the second the state of named keys, and the third the dragging
 * of a layer. Dragging depends on order: the layer must be set and dragging enabled before the
 * press that starts it.
 */
#include "com/lib/GInput.h"

#include <gtest/gtest.h>

#include "runtime/display/Container.h"

namespace orvanta {
namespace {

void point(DisplayObject& object, EventType<PointerEvent> type, Vec2 position = {}) {
    object.dispatch(PointerEvent(type.name, position));
}

TEST(GInput, PassesEventsOnUntilItIsDestroyed) {
    const auto root = std::make_shared<Container>();
    std::string calls;
    const auto mark = [&](char letter) {
        return [&calls, letter](const Event&) { calls += letter; };
    };
    // The second and third callbacks both answer to a pointer press, which is why five pointer and
    // leave letters come from four events.
    GInput input(*root,
                 {mark('m'), mark('c'), mark('d'), mark('u'), mark('l'), mark('K'), mark('k')});
    const auto sendAll = [&] {
        point(*root, events::pointerMove);
        point(*root, events::pointerDown);
        point(*root, events::pointerUp, {3, 4});
        root->dispatch(Event(events::pointerLeave.name));
        root->dispatch(KeyEvent(events::keyDown.name, keys::back));
        root->dispatch(KeyEvent(events::keyUp.name, -1));
    };
    EXPECT_FALSE(input.getMouse());
    sendAll();
    input.destroy();
    sendAll();
    EXPECT_EQ(calls, "mcdulKk");
    // The leave event carries no position and does not disturb the last one.
    EXPECT_EQ(input.getMouseCoord(), (Vec2{3, 4}));
}

TEST(GInput, KnowsWhichNamedKeysAreDown) {
    EventDispatcher target;
    const GInput input(target);
    target.dispatch(KeyEvent(events::keyDown.name, 27));
    // A repeated press is not counted, so the single release below is enough.
    target.dispatch(KeyEvent(events::keyDown.name, 27));
    EXPECT_EQ(input.getKey("escape"), true);
    EXPECT_EQ(input.getKey("enter"), false);
    // An unknown name gives no value, unlike a known key that is up. Case matters.
    EXPECT_EQ(input.getKey("Escape"), std::nullopt);
    target.dispatch(KeyEvent(events::keyUp.name, 27));
    EXPECT_EQ(input.getKey("escape"), false);
}

TEST(GInput, DragsALayerWithinItsBound) {
    const auto root = std::make_shared<Container>();
    auto& layer = root->addNew();
    layer.setPosition({-10, -10});
    GInput input(*root);
    const auto dragTo = [&](Vec2 position) {
        point(*root, events::pointerMove, position);
        return layer.position();
    };
    input.setDragLayer(layer, false);
    input.setDragBound(0, 0, 1000, 500);
    point(layer, events::pointerDown, {100, 100});
    input.enableDrag();
    // The press came while dragging was off, so enabling it afterwards does not start a drag.
    EXPECT_EQ(dragTo({0, 0}), (Vec2{-10, -10}));

    point(layer, events::pointerDown, {100, 100});
    // The pointer moved by (50, -1000), which would put the layer at (40, -1010). The bound keeps
    // x within -1000 to 0 and y within -500 to 0.
    EXPECT_EQ(dragTo({150, -900}), (Vec2{0, -500}));
    input.enableDrag(false);
    EXPECT_EQ(dragTo({90, 80}), (Vec2{0, -500}));
    input.enableDrag();
    // The offset is taken from the press, not from the last place: -10 - 10 and -10 - 20.
    EXPECT_EQ(dragTo({90, 80}), (Vec2{-20, -30}));
    input.setDragBound(0, 0, -5, -6);
    // With a negative far edge the two limits cross, and the far one wins: -(-5) and -(-6).
    EXPECT_EQ(dragTo({90, 80}), (Vec2{5, 6}));

    input.setDragBound(0, 0, 1000, 500);
    point(*root, events::pointerUp);
    EXPECT_EQ(dragTo({0, 0}), (Vec2{5, 6}));
    input.removeDragLayer();
    input.enableDrag();
    point(layer, events::pointerDown, {100, 100});
    EXPECT_EQ(dragTo({0, 0}), (Vec2{5, 6}));
}

}  // namespace
}  // namespace orvanta
