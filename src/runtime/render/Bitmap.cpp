/*
 * Makes bitmaps: blank ones, ones decoded from image files, and half-size copies. Decoding asks
 * for four channels whatever the file holds, then multiplies the colours by alpha. Because of
 * that, halving can average each channel by itself without transparent pixels tinting the result.
 */
#include "runtime/render/Bitmap.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "runtime/render/JpegTables.h"

namespace orvanta {
namespace {

void premultiply(std::vector<std::uint8_t>& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += Bitmap::channels) {
        const unsigned alpha = pixels[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c) {
            // Adding 127 rounds to the nearest: 100 at alpha 128 gives 12927 / 255 = 50.
            pixels[c] = static_cast<std::uint8_t>((pixels[c] * alpha + 127) / 255);
        }
    }
}

}  // namespace

Bitmap Bitmap::blank(int width, int height) {
    return {width, height,
            std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * channels)};
}

Bitmap Bitmap::halved() const {
    Bitmap half = blank((width + 1) / 2 + 2, (height + 1) / 2 + 2);
    for (int y = 0; y < height; y += 2) {
        // With an odd size the last row or column is paired with itself, which keeps the reads
        // inside the bitmap.
        const int below = std::min(y + 1, height - 1);
        for (int x = 0; x < width; x += 2) {
            const int beside = std::min(x + 1, width - 1);
            for (int c = 0; c < channels; ++c) {
                const int sum =
                    at(x, y)[c] + at(beside, y)[c] + at(x, below)[c] + at(beside, below)[c];
                half.at(x / 2 + 1, y / 2 + 1)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
    // The size must fit the int that the decoder takes.
    if (file.size() > INT_MAX || hasOversizedJpegTable(file)) return std::nullopt;
    Bitmap bitmap;
    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()),
                              static_cast<int>(file.size()), &bitmap.width, &bitmap.height,
                              &channelsInFile, channels),
        &stbi_image_free);
    if (!data) return std::nullopt;
    // The offset of the row after the last is the picture's length in bytes.
    bitmap.pixels.assign(data.get(), data.get() + bitmap.offset(0, bitmap.height));
    premultiply(bitmap.pixels);
    return bitmap;
}

}  // namespace orvanta
