#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events/EventDispatcher.h"
#include "runtime/events/StageEvents.h"
#include "runtime/math/Matrix.h"

namespace orvanta {

class Clip;
class Container;
class Stage;
struct Painter;

/// A node of the display tree. Always made with `std::make_shared`; its container owns it.
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    [[nodiscard]] Container* parent() const { return parent_; }
    /// None while the object is not on the display.
    [[nodiscard]] Stage* stage();
    /// Does nothing without a container. May destroy the object.
    void removeFromParent();

    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position);
    void setX(double x) { setPosition({x, position_.y}); }
    void setY(double y) { setPosition({position_.x, y}); }
    /// Degrees, clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale);
    void setScale(double scale) { setScale({scale, scale}); }
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// Visible, and part of the frame that its clip shows.
    [[nodiscard]] bool shown() const { return visible_ && inFrame_; }

    /// From the object's own coordinates to its container's.
    [[nodiscard]] const Matrix& transform() const;
    [[nodiscard]] Matrix transformToStage() const;
    [[nodiscard]] Vec2 localToStage(Vec2 point) const;
    [[nodiscard]] Vec2 stageToLocal(Vec2 point) const;

    /// The box around the content, with hidden children and the hit area, after `transform`. None
    /// when there is no content.
    [[nodiscard]] std::optional<Rect> boundsUnder(const Matrix& transform) const;
    /// The box in the object's own coordinates, in its container's, and on the stage.
    [[nodiscard]] Rect localBounds() const;
    [[nodiscard]] Rect bounds() const;
    [[nodiscard]] Rect stageBounds() const;
    [[nodiscard]] double width() const { return bounds().width; }
    [[nodiscard]] double height() const { return bounds().height; }
    /// Whether the two boxes overlap on the stage.
    [[nodiscard]] bool overlaps(const DisplayObject& other) const;
    /// Stands in for the box around the content.
    void setBox(std::optional<Rect> box) { box_ = box; }

    /// Whatever is shown takes the pointer, even at alpha 0, unless this is switched off: then the
    /// pointer passes through the object and all its children.
    [[nodiscard]] bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { change(pointerEnabled_, enabled); }
    /// Takes the pointer in this area and nowhere else.
    void setHitArea(std::optional<Rect> area) { change(hitArea_, area); }
    [[nodiscard]] bool handCursor() const { return handCursor_; }
    void setHandCursor(bool hand) { handCursor_ = hand; }
    /// The topmost object here or below that takes the pointer at a point of the container.
    [[nodiscard]] DisplayObject* pick(Vec2 pointInParent);

    /// This object, then its containers. Holding the list keeps them alive while handlers run.
    [[nodiscard]] std::vector<std::shared_ptr<DisplayObject>> pathToRoot();
    void dispatch(const Event& event) override;

    /// Goes up with every change to the look of this object or of anything shown in it.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    /// Sends for the pictures shown here and below that are still to be downloaded, and answers
    /// whether all are at hand. Until then the object cannot be painted.
    virtual bool requestPictures() { return true; }
    void paint(const Painter& parentPainter);

protected:
    [[nodiscard]] virtual std::optional<Rect> contentBounds(const Matrix& transform) const = 0;
    [[nodiscard]] virtual DisplayObject* pickContent(Vec2 point);
    virtual void paintContent(const Painter& painter) = 0;
    /// Adds the clips here and below that want the tick.
    virtual void collectAnimated(std::vector<std::shared_ptr<Clip>>& /*clips*/) {}

    void invalidate();
    /// Whether a change below this object stops here for now. The object then passes it on later.
    virtual bool holdChange() { return false; }

    /// Stores a value and, if it is a new one, invalidates. Answers whether it was new.
    template <class T>
    bool change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        invalidate();
        return true;
    }

private:
    friend class Clip;
    friend class Container;
    std::string name_;
    Container* parent_ = nullptr;
    Vec2 position_;
    Vec2 scale_{1, 1};
    double rotation_ = 0;
    double alpha_ = 1;
    mutable std::optional<Matrix> transform_;
    std::optional<Rect> box_;
    std::optional<Rect> hitArea_;
    std::uint64_t revision_ = 0;
    bool visible_ = true;
    bool inFrame_ = true;
    bool pointerEnabled_ = true;
    bool handCursor_ = false;
};

}  // namespace orvanta
