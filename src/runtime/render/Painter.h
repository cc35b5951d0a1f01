#pragma once

#include "runtime/render/Renderer.h"

namespace orvanta {

/// Where and how strongly one display object is drawn.
struct Painter {
    Renderer& renderer;
    /// In pixels.
    Vec2 targetSize;
    /// From the object's units to the target's pixels.
    Matrix transform;
    double alpha = 1;
    /// Output pixels for each pixel of the target: more than 1 under a blur.
    Vec2 detail{1, 1};

    /// Output pixels for each of the object's units, along its two axes.
    [[nodiscard]] Vec2 density() const { return (Matrix::scaling(detail) * transform).stretch(); }

    void draw(const Texture& texture, const Rect& area) const {
        renderer.draw(texture, Rect::between({}, texture.size()), transform * Matrix::onto(area),
                      alpha, Blend::over);
    }

    void fill(const Rect& area, Colour colour) const {
        renderer.fill(transform * Matrix::onto(area), {colour.rgb, colour.alpha * alpha});
    }
};

}  // namespace orvanta
