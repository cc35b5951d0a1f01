#pragma once

#include <bitset>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace orvanta {

/// Each may be absent.
struct InputCallbacks {
    std::function<void(const PointerEvent&)> mouseMove;
    /// Comes with the press, just before `mouseDown`.
    std::function<void(const PointerEvent&)> mouseClick;
    std::function<void(const PointerEvent&)> mouseDown;
    std::function<void(const PointerEvent&)> mouseUp;
    std::function<void(const Event&)> mouseLeave;
    std::function<void(const KeyEvent&)> keyDown;
    std::function<void(const KeyEvent&)> keyUp;
};

/// Passes the pointer and key events of one target to callbacks, remembers which keys are down,
/// and can drag a layer with the pointer.
class GInput {
public:
    explicit GInput(EventDispatcher& target, InputCallbacks callbacks = {});
    GInput(const GInput&) = delete;
    GInput& operator=(const GInput&) = delete;

    /// Stops listening to the target.
    void destroy() { targetEvents_.clear(); }

    /// The last move, press or release.
    [[nodiscard]] const std::optional<PointerEvent>& getMouse() const { return mouse_; }
    /// Its stage position; the origin before the first.
    [[nodiscard]] Vec2 getMouseCoord() const { return mouse_ ? mouse_->stage : Vec2{}; }
    [[nodiscard]] static Vec2 getMouseCoord(const PointerEvent& event) { return event.stage; }

    /// Whether "escape", "enter", "up", "down", "left" or "right" is down. None for other names.
    [[nodiscard]] std::optional<bool> getKey(std::string_view name) const;

    void setDragLayer(DisplayObject& layer, bool enable = true);
    void removeDragLayer();
    /// The stretch of the layer's own coordinates that may be dragged to its container's origin.
    void setDragBound(double x, double y, double w, double h) { dragBound_ = Rect{x, y, w, h}; }
    void enableDrag(bool on = true) { dragEnabled_ = on; }

private:
    static constexpr int keyCount = 256;

    struct DragStart {
        Vec2 mouse;
        Vec2 layer;
    };

    void setPressed(int keyCode, bool pressed);
    void beginDrag(Vec2 mouse);
    void dragTo(Vec2 mouse);

    InputCallbacks callbacks_;
    std::bitset<keyCount> keyTable_;
    std::optional<PointerEvent> mouse_;
    bool dragEnabled_ = false;
    std::weak_ptr<DisplayObject> dragLayer_;
    /// Set while a drag is in progress.
    std::optional<DragStart> drag_;
    std::optional<Rect> dragBound_;
    std::vector<Subscription> targetEvents_;
    std::vector<Subscription> layerEvents_;
};

}  // namespace orvanta
