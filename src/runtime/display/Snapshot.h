#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/PixelGrid.h"

namespace orvanta {

/// A still picture of an area of other objects. It keeps them, so that it can be taken again when
/// the output changes size or the texture is lost.
class Snapshot final : public DisplayObject {
public:
    Snapshot(std::shared_ptr<DisplayObject> content, const Rect& area)
        : content_(std::move(content)), area_(area) {}

    bool requestPictures() override { return texture_ || content_->requestPictures(); }

protected:
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override {
        return transform.boxOf(area_);
    }
    void paintContent(const Painter& painter) override;

private:
    std::shared_ptr<DisplayObject> content_;
    Rect area_;
    std::unique_ptr<Texture> texture_;
    PixelGrid grid_;
};

}  // namespace orvanta
