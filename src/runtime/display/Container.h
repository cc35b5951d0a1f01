#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace orvanta {

class BlurFilter;

/// A display object that holds others, bottom to top.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Container();
    ~Container() override;

    /// Puts the child on top, taking it from any container it was in.
    template <class T>
    T& addChild(const std::shared_ptr<T>& child) {
        addChildAt(child, children_.size());
        return *child;
    }

    /// Makes a child and puts it on top.
    template <class T = Container, class... Arguments>
    T& addNew(Arguments&&... arguments) {
        return addChild(std::make_shared<T>(std::forward<Arguments>(arguments)...));
    }

    /// An index past the top counts as the top.
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    /// Does nothing for an object that is not a child.
    void removeChild(DisplayObject& child);
    void removeChildren();

    [[nodiscard]] const Children& children() const { return children_; }
    [[nodiscard]] std::optional<std::size_t> childIndex(const DisplayObject& child) const;
    void setChildIndex(DisplayObject& child, std::size_t index);

    /// The child of that name, preferably one on the current frame; null when there is none.
    [[nodiscard]] DisplayObject* findChild(std::string_view name) const;
    /// The clip of that name, which an asset must have: throws `AssetError` when it is missing.
    [[nodiscard]] Clip& child(std::string_view name) const;

    /// Replaces the children by one picture of what they show within `area`, which is drawn once
    /// for each size of the output.
    void flatten(const Rect& area);

    /// A box blur of that width and height in stage units, or none. What changes under a blur is
    /// shown only as often as `BlurFilter` lets it.
    void setBlur(std::optional<Vec2> size);
    [[nodiscard]] bool blurred() const { return blur_ != nullptr; }
    /// Shows a change that the blur held back, once it is due at `now`, in seconds of the stage's
    /// ticks. Answers whether it still waits.
    bool passHeldChange(double now);

    bool requestPictures() override;

protected:
    void collectAnimated(std::vector<std::shared_ptr<Clip>>& clips) override;
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override;
    [[nodiscard]] DisplayObject* pickContent(Vec2 point) override;
    void paintContent(const Painter& painter) override;
    bool holdChange() override;

private:
    void paintChildren(const Painter& painter);

    Children children_;
    std::unique_ptr<BlurFilter> blur_;
};

}  // namespace orvanta
