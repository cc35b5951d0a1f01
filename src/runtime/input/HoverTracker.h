#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/events/StageEvents.h"

namespace orvanta {

class DisplayObject;
class Stage;

/// Knows what is under the pointer, and tells objects when it enters and leaves them.
class HoverTracker {
public:
    explicit HoverTracker(Stage& stage) : stage_(stage) {}

    /// The pointer is now there on the stage, or gone.
    void update(std::optional<Vec2> pointer);
    /// Sends an event to the object under the pointer and up through its containers.
    void send(EventType<PointerEvent> type, Vec2 pointer) const;

    /// The topmost object under the pointer, or null.
    [[nodiscard]] std::shared_ptr<DisplayObject> target() const;
    [[nodiscard]] bool handCursor() const;

private:
    /// Those of `hovered_` that still exist, kept alive while their handlers run.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> hovered() const;

    Stage& stage_;
    /// The topmost object first, then its containers.
    std::vector<std::weak_ptr<DisplayObject>> hovered_;
    std::optional<Vec2> pointer_;
    std::uint64_t revision_ = 0;
};

}  // namespace orvanta
