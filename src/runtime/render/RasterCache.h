#pragma once

#include <functional>
#include <memory>

#include "runtime/render/PixelGrid.h"

namespace orvanta {

/// Keeps the pixels of a drawing or a text, made for the size at which it is shown.
class RasterCache {
public:
    /// Draws into a blank bitmap, through the map from the object's units to its pixels.
    using Draw = std::function<void(Bitmap&, const Matrix&)>;

    /// Paints the content of `area`, calling `draw` only when the kept pixels do not serve.
    void paint(const Painter& painter, const Rect& area, const Draw& draw);
    void invalidate() { texture_.reset(); }

private:
    std::unique_ptr<Texture> texture_;
    PixelGrid grid_;
};

}  // namespace orvanta
