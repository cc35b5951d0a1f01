/*
 * Listens to one target, records pointer and key state, and then hands each event to its callback,
 * so a callback already sees the new state. Dragging joins two sources: a press on the drag layer
 * itself starts it, while moves reported by the target carry it on. A release on either one ends
 * it. The layer is held weakly, and once it is gone the drag code does nothing.
 */
#include "com/lib/GInput.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orvanta {

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr std::array<NamedKey, 6> namedKeys{{
    {"escape", keys::escape},
    {"enter", keys::enter},
    {"up", keys::up},
    {"down", keys::down},
    {"left", keys::left},
    {"right", keys::right},
}};

template <class E>
void pass(const std::function<void(const E&)>& callback, const E& event) {
    if (callback) callback(event);
}

}  // namespace

GInput::GInput(EventDispatcher& target, InputCallbacks callbacks)
    : callbacks_(std::move(callbacks)) {
    const auto on = [&](auto type, auto handler) {
        targetEvents_.push_back(target.subscribe(type, handler));
    };
    on(events::pointerMove, [this](const PointerEvent& event) {
        mouse_ = event;
        // The layer moves before the callback runs, so mouseMove finds it in its new place.
        dragTo(event.stage);
        pass(callbacks_.mouseMove, event);
    });
    on(events::pointerDown, [this](const PointerEvent& event) {
        mouse_ = event;
        pass(callbacks_.mouseClick, event);
    });
    on(events::pointerDown,
       [this](const PointerEvent& event) { pass(callbacks_.mouseDown, event); });
    on(events::pointerUp, [this](const PointerEvent& event) {
        mouse_ = event;
        drag_.reset();
        pass(callbacks_.mouseUp, event);
    });
    on(events::pointerLeave, [this](const Event& event) { pass(callbacks_.mouseLeave, event); });
    on(events::keyDown, [this](const KeyEvent& event) {
        setPressed(event.keyCode, true);
        pass(callbacks_.keyDown, event);
    });
    on(events::keyUp, [this](const KeyEvent& event) {
        setPressed(event.keyCode, false);
        pass(callbacks_.keyUp, event);
    });
}

std::optional<bool> GInput::getKey(std::string_view name) const {
    for (const NamedKey& key : namedKeys) {
        if (key.name == name) return keyTable_[key.code];
    }
    // None tells an unknown name apart from a known key that is up.
    return std::nullopt;
}

void GInput::setDragLayer(DisplayObject& layer, bool enable) {
    // The weak pointer locks only while a shared pointer owns the layer; without such an owner no
    // drag begins.
    dragLayer_ = layer.weak_from_this();
    layerEvents_.push_back(layer.subscribe(
        events::pointerDown, [this](const PointerEvent& event) { beginDrag(event.stage); }));
    layerEvents_.push_back(layer.subscribe(events::pointerUp, [this] { drag_.reset(); }));
    enableDrag(enable);
}

void GInput::removeDragLayer() {
    layerEvents_.clear();
    // Switching dragging off also halts a drag in progress, since dragTo tests the flag on every
    // move.
    enableDrag(false);
}

void GInput::setPressed(int keyCode, bool pressed) {
    // The bitset does not check an index given in brackets, so codes outside 1 to 255 are dropped
    // here.
    if (keyCode > 0 && keyCode < keyCount) keyTable_[keyCode] = pressed;
}

void GInput::beginDrag(Vec2 mouse) {
    const auto layer = dragLayer_.lock();
    if (dragEnabled_ && layer) drag_ = DragStart{.mouse = mouse, .layer = layer->position()};
}

void GInput::dragTo(Vec2 mouse) {
    const auto layer = dragLayer_.lock();
    if (!dragEnabled_ || !drag_ || !layer) return;

    // The place is worked out from the start of the drag, not from the last move, so distance lost
    // at a bound does not add up. A layer at x 10 whose pointer goes from 100 to 130 is sent to
    // 40.
    Vec2 position = drag_->layer + (mouse - drag_->mouse);
    // A layer point p lies on the container's origin when the layer stands at -p, hence the signs.
    // A bound with x 0 and width 300 keeps the layer's x between -300 and 0, so 40 becomes 0.
    if (dragBound_) {
        // Not std::clamp: a bound may have a negative size, and its far edge then wins.
        position.x = std::max(std::min(position.x, -dragBound_->x), -dragBound_->right());
        position.y = std::max(std::min(position.y, -dragBound_->y), -dragBound_->bottom());
    }
    layer->setPosition(position);
}

}  // namespace orvanta
