#include "runtime/render/RasterCache.h"

namespace orvanta {

void RasterCache::paint(const Painter& painter, const Rect& area, const Draw& draw) {
    if (!texture_ || texture_->lost() || !grid_.suits(painter)) {
        // The clear rim keeps the edges smooth when the object is turned.
        const auto grid = PixelGrid::covering(area.widened(1), painter);
        if (!grid) return;
        grid_ = *grid;
        Bitmap bitmap = Bitmap::blank(grid_.width, grid_.height);
        draw(bitmap, grid_.toPixels());
        texture_ = painter.renderer.upload(bitmap, Lifetime::passing);
    }
    painter.draw(*texture_, grid_.area);
}

}  // namespace orvanta
