/*
 * Follows one drag from press to release. A press notes the base under the pointer and subscribes
 * to moves, ticks and the release; `follow` then checks on each of them that the drag still holds,
 * and either redraws the arrow or tears everything down. An empty `source_` means that there is no
 * drag.
 */
#include "second_game/field/DragOrders.h"

#include "second_game/rules/Bearing.h"

namespace orvanta::battle {

namespace {

/// How far beside a castle a finger may land.
constexpr double slack = 6;
/// The length at which the arrow's shaft is drawn.
constexpr double shaftLength = 100;
/// The bearing in which the arrow is drawn: to the right.
constexpr int drawnBearing = -90;

}  // namespace

DragOrders::DragOrders(Clip& document, Stage& stage, const BattleState& state, Field& field)
    : stage_(stage), state_(state), field_(field), sipka_(document.child("sipka")) {}

void DragOrders::press(Vec2 pointer) {
    // Takes a running base of any team; the `follow` below drops it if it isn't the player's.
    source_ = baseAt(pointer);
    whileDragging_.clear();
    whileDragging_.push_back(stage_.subscribe(events::pointerMove, [this] { follow(); }));
    // The tick notices a base lost while the pointer is still.
    whileDragging_.push_back(stage_.subscribe(events::tick, [this] { follow(); }));
    whileDragging_.push_back(stage_.subscribe(events::pointerUp, [this] { release(); }));
    follow();
}

void DragOrders::follow() {
    const auto& bases = field_.battlefield().bases;
    // The index is checked against the size first, as the bases may have been laid out anew since
    // the press.
    const bool dragging = source_ && *source_ < bases.size() && !state_.pauzaGame &&
                          bases[*source_].running() && bases[*source_].team == Team::player;
    if (!dragging) {
        source_.reset();
        whileDragging_.clear();
        field_.highlight({}, {});
        sipka_.setVisible(false);
        return;
    }
    const auto target = baseAt(stage_.pointerPosition());
    field_.highlight(source_, target);
    sipka_.setVisible(target != source_);
    pointArrow(bases[*source_].pos, stage_.pointerPosition());
}

void DragOrders::release() {
    // Drops a source lost since the last update, so that no order leaves it.
    follow();
    const auto target = baseAt(stage_.pointerPosition());
    if (source_ && target) field_.send(*source_, *target);
    source_.reset();
    // With the source now empty, this hides the arrow and rings and ends the subscriptions.
    follow();
}

void DragOrders::pointArrow(Vec2 from, Vec2 to) {
    const double length = distance(from, to);
    sipka_.setPosition(from);
    // A drag to the right has bearing -90, and -90 - (-90) leaves the arrow unturned.
    sipka_.setRotation(bearingOf(to - from) - drawnBearing);
    // A drag of 250 stretches the shaft 2.5 times; the head is only moved, so it keeps its shape.
    sipka_.child("shaft").setScale({length / shaftLength, 1});
    sipka_.child("head").setX(length);
}

std::optional<BaseIndex> DragOrders::baseAt(Vec2 pointer) const {
    return field_.findBase(Rect{pointer.x, pointer.y}.widened(slack),
                           [](const Base& base) { return base.running(); });
}

}  // namespace orvanta::battle
