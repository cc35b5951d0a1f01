#pragma once

#include <optional>

#include "runtime/render/Painter.h"

namespace orvanta {

/// The pixels that cover an area of an object. Where the object stands upright they fall exactly
/// on the output's own, so that nothing is resampled.
struct PixelGrid {
    int width = 0;
    int height = 0;
    /// What the pixels cover, in the object's units.
    Rect area;
    /// The painter's density that the grid was made for.
    Vec2 density;

    /// None when the area comes to no pixels at all.
    static std::optional<PixelGrid> covering(const Rect& area, const Painter& painter);

    /// From the object's units to the grid's pixels.
    [[nodiscard]] Matrix toPixels() const;
    /// Whether the painter shows the object at the size that the grid was made for.
    [[nodiscard]] bool suits(const Painter& painter) const;
};

}  // namespace orvanta
