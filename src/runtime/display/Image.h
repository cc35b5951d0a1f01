#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/ImageSource.h"

namespace orvanta {

/// Pixels stretched over a box.
class Image final : public DisplayObject {
public:
    Image(std::shared_ptr<ImageSource> source, const Rect& box)
        : source_(std::move(source)), area_(box) {}
    /// One unit a pixel, from the origin.
    explicit Image(Bitmap bitmap);

    bool requestPictures() override { return source_->request(); }

protected:
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paintContent(const Painter& painter) override;

private:
    std::shared_ptr<ImageSource> source_;
    Rect area_;
};

}  // namespace orvanta
