#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), premultiplied.
struct Bitmap {
    static constexpr int channels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Fully transparent.
    static Bitmap blank(int width, int height);
    /// Reads a PNG or JPEG file's bytes. None when they are anything else.
    static std::optional<Bitmap> decode(std::string_view file);

    /// At half the size, inside a clear rim of one pixel.
    [[nodiscard]] Bitmap halved() const;

    [[nodiscard]] std::uint8_t* at(int x, int y) { return &pixels[offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* at(int x, int y) const { return &pixels[offset(x, y)]; }

private:
    [[nodiscard]] std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * channels;
    }
};

}  // namespace orvanta
