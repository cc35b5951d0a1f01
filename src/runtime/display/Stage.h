#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Container.h"
#include "runtime/display/ContextMenu.h"

namespace orvanta {

class Renderer;
class TextField;

/// The root of the display. It is always stretched over the whole output, without keeping its
/// proportions, and every pointer and key event ends up here.
class Stage final : public Container {
public:
    explicit Stage(Vec2 size) : size_(size), outputSize_(size) {}

    /// In units.
    [[nodiscard]] Vec2 size() const { return size_; }
    /// In pixels.
    [[nodiscard]] Vec2 outputSize() const { return outputSize_; }
    void setOutputSize(Vec2 pixels) { change(outputSize_, pixels); }

    /// Where the pointer is, or was last.
    [[nodiscard]] Vec2 pointerPosition() const { return pointerPosition_; }
    void setPointerPosition(Vec2 position) { pointerPosition_ = position; }

    /// The object that gets the keys first. It loses the focus when it leaves the stage.
    [[nodiscard]] std::shared_ptr<DisplayObject> focus();
    void setFocus(DisplayObject* object);
    /// The focus, if it is a text field.
    [[nodiscard]] std::shared_ptr<TextField> focusedField();

    [[nodiscard]] const std::optional<ContextMenu>& contextMenu() const { return contextMenu_; }
    void setContextMenu(ContextMenu menu) { contextMenu_ = std::move(menu); }

    /// The seconds that its ticks have added up to.
    [[nodiscard]] double time() const { return time_; }
    /// Plays the clips on, then sends `events::tick`, then shows the changes that are due.
    void tick(double seconds);
    /// The container is asked at the end of each tick to show the change that it held back.
    void awaitHeldChange(Container& holder);
    void render(Renderer& renderer);

private:
    Vec2 size_;
    Vec2 outputSize_;
    Vec2 pointerPosition_;
    std::weak_ptr<DisplayObject> focus_;
    std::optional<ContextMenu> contextMenu_;
    double time_ = 0;
    std::vector<std::weak_ptr<Container>> holders_;
};

}  // namespace orvanta
