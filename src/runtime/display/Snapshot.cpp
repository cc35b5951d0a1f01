/*
 * Paints the content into a texture and reuses it until the texture is lost or its grid no longer
 * suits the painter.
 */
#include "runtime/display/Snapshot.h"

namespace orvanta {

void Snapshot::paintContent(const Painter& painter) {
    if (!texture_ || texture_->lost() || !grid_.suits(painter)) {
        const auto grid = PixelGrid::covering(area_, painter);
        if (!grid) return;
        grid_ = *grid;
        Renderer& renderer = painter.renderer;
        texture_ = renderer.makeTarget(grid_.width, grid_.height);
        // Painting goes into the texture until `popTarget`, so the draw to the output has to come
        // after that.
        renderer.pushTarget(*texture_);
        content_->paint({renderer, texture_->size(), grid_.toPixels()});
        renderer.popTarget();
    }
    painter.draw(*texture_, grid_.area);
}

}  // namespace orvanta
