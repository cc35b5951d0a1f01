#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta::bake {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    PixelRect grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
};

/// Pixels for cairo to draw on, transparent at first.
class Bitmap final {
public:
    /// Throws if it would be too large.
    Bitmap(int width, int height);

    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }
    cairo_t* canvas() const { return canvas_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(canvas()); }

    /// The smallest rectangle around all that is not transparent.
    PixelRect inkBounds() const;
    bool isOpaque(const PixelRect& area) const;
    /// A copy of `area`, which may reach beyond the edges.
    Bitmap cropped(const PixelRect& area) const;
    /// Row by row, with straight alpha.
    std::vector<std::uint8_t> toRgba() const;

private:
    const std::uint32_t* row(int y) const;

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas_{nullptr, cairo_destroy};
};

}  // namespace orvanta::bake
