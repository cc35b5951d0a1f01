/*
 * Draws an `ImageSource` stretched over a fixed box and leaves loading and textures to it.
 */
#include "runtime/display/Image.h"

namespace orvanta {

Image::Image(Bitmap bitmap) : area_{0, 0, 1.0 * bitmap.width, 1.0 * bitmap.height} {
    // The closure keeps the bitmap and returns a copy on each call, so a lost texture can be
    // uploaded again.
    source_ = std::make_shared<ImageSource>([kept = std::move(bitmap)] { return kept; },
                                            Lifetime::passing);
}

std::optional<Rect> Image::contentBounds(const Matrix& transform) const {
    return transform.boxOf(area_);
}

void Image::paintContent(const Painter& painter) {
    // What is out of sight is not even loaded.
    if (!painter.transform.boxOf(area_).overlaps(Rect::between({}, painter.targetSize))) return;
    source_->paint(painter, area_);
}

}  // namespace orvanta
