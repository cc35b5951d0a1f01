/*
 * Keeps the chain of objects under the pointer and compares it with the previous one to tell which
 * were entered or left. `send` and the queries use the chain that `update` stored last, so they
 * are only as current as that call.
 */
#include "runtime/input/HoverTracker.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace orvanta {
namespace {

using Path = std::vector<std::shared_ptr<DisplayObject>>;

void tell(DisplayObject& object, EventType<PointerEvent> type, Vec2 pointer) {
    // Uses `notify`, not `dispatch`: the callers walk the chain themselves, and bubbling would
    // reach the containers again.
    object.notify(PointerEvent(type.name, pointer, object.stageToLocal(pointer)));
}

bool holds(const Path& path, const std::shared_ptr<DisplayObject>& object) {
    return std::find(path.begin(), path.end(), object) != path.end();
}

}  // namespace

void HoverTracker::update(std::optional<Vec2> pointer) {
    if (pointer == pointer_ && stage_.revision() == revision_) return;
    pointer_ = pointer;
    revision_ = stage_.revision();

    Path now;
    if (pointer) {
        DisplayObject* hit = stage_.pick(stage_.transform().apply(*pointer));
        // A pointer that hits nothing still counts as being over the stage itself.
        now = (hit ? hit : &stage_)->pathToRoot();
    }
    const Path before = hovered();
    // Stored before any handler runs, so a handler that leads back into `update` compares with the
    // new chain.
    hovered_.assign(now.begin(), now.end());
    for (const auto& object : before) {
        // Moving between two buttons of one panel tells only the buttons, because the panel and
        // the stage are in both chains.
        if (!holds(now, object)) tell(*object, events::pointerOut, stage_.pointerPosition());
    }
    for (const auto& object : now) {
        if (!holds(before, object)) tell(*object, events::pointerOver, stage_.pointerPosition());
    }
}

void HoverTracker::send(EventType<PointerEvent> type, Vec2 pointer) const {
    for (const auto& object : hovered()) tell(*object, type, pointer);
}

std::shared_ptr<DisplayObject> HoverTracker::target() const {
    // Also null when the topmost object has since been destroyed, even if its containers still
    // exist.
    return hovered_.empty() ? nullptr : hovered_.front().lock();
}

bool HoverTracker::handCursor() const {
    const Path path = hovered();
    return std::any_of(path.begin(), path.end(),
                       [](const auto& object) { return object->handCursor(); });
}

Path HoverTracker::hovered() const {
    Path path;
    for (const auto& object : hovered_) {
        if (auto alive = object.lock()) path.push_back(std::move(alive));
    }
    return path;
}

}  // namespace orvanta
