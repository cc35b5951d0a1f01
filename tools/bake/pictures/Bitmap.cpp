#include "bake/pictures/Bitmap.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace orvanta::bake {
namespace {

constexpr int longestSide = 8192;
constexpr std::uint32_t opaque = 255;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

}  // namespace

Bitmap::Bitmap(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > longestSide) {
        throw std::runtime_error("cannot draw an image of " + std::to_string(width) + " by " +
                                 std::to_string(height) + " pixels");
    }
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    canvas_.reset(cairo_create(pixels));
    cairo_surface_destroy(pixels);
}

PixelRect Bitmap::inkBounds() const {
    const int columns = width();
    int left = columns;
    int top = height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            if (alphaOf(pixels[x]) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

bool Bitmap::isOpaque(const PixelRect& area) const {
    for (int y = area.y; y < area.y + area.height; ++y) {
        const std::uint32_t* first = row(y) + area.x;
        const auto isSolid = [](std::uint32_t pixel) { return alphaOf(pixel) == opaque; };
        if (!std::all_of(first, first + area.width, isSolid)) return false;
    }
    return true;
}

Bitmap Bitmap::cropped(const PixelRect& area) const {
    Bitmap copy(area.width, area.height);
    cairo_set_source_surface(copy.canvas(), surface(), -area.x, -area.y);
    cairo_paint(copy.canvas());
    return copy;
}

std::vector<std::uint8_t> Bitmap::toRgba() const {
    const int columns = width();
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t{4} * columns * height());
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = 0; x < columns; ++x) {
            const std::uint32_t alpha = alphaOf(pixels[x]);
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t channel = std::min((pixels[x] >> shift) & opaque, alpha);
                rgba.push_back(alpha == 0 ? 0 : (channel * opaque + alpha / 2) / alpha);
            }
            rgba.push_back(alpha);
        }
    }
    return rgba;
}

const std::uint32_t* Bitmap::row(int y) const {
    cairo_surface_flush(surface());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface());
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface()) +
                                                  y * stride);
}

}  // namespace orvanta::bake
