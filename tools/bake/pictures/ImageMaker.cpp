#include "bake/pictures/ImageMaker.h"

#include <glib.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "bake/pictures/Encoders.h"
#include "bake/pictures/Files.h"
#include "bake/pictures/Rasteriser.h"

namespace orvanta::bake {
namespace {

/// Part of every cache key. Raise it with any change to how a piece becomes a file.
constexpr int recipeVersion = 1;

constexpr double smallArea = 120 * 120;  // in square units
constexpr double smallDensity = 3;
constexpr double largeDensity = 2;
constexpr int leastJpegPixels = 400 * 400;
constexpr int longestTextureSide = 4096;

double densityOf(const Piece& piece) {
    if (piece.density) return *piece.density * piece.magnification;
    const Box box = measure(piece.svg);
    const double area = box.width * box.height * piece.magnification * piece.magnification;
    return (area <= smallArea ? smallDensity : largeDensity) * piece.magnification;
}

std::optional<Image> render(const Piece& piece) {
    const double density = densityOf(piece);
    const std::optional<Raster> raster = rasterise(piece.svg, density);
    if (!raster) return std::nullopt;
    const auto toUnits = [density](const PixelRect& rect) {
        return Box{rect.x / density, rect.y / density, rect.width / density, rect.height / density};
    };

    const Bitmap& bitmap = raster->bitmap;
    const PixelRect whole{0, 0, bitmap.width(), bitmap.height()};
    // The clear border lets the edge of a turned sprite be filtered smoothly.
    const PixelRect bordered = whole.grown(1);
    if (std::max(bordered.width, bordered.height) > longestTextureSide) {
        throw std::runtime_error("an image is too large for a texture; lower its data-density");
    }
    // An edge that falls between pixels covers the outermost ones only in part.
    if (whole.width * whole.height >= leastJpegPixels && bitmap.isOpaque(whole.grown(-1))) {
        return Image{"jpg", toUnits(raster->place), encodeJpeg(bitmap)};
    }
    return Image{"png", toUnits(raster->place.grown(1)), encodePng(bitmap.cropped(bordered))};
}

std::string cacheKey(const Piece& piece) {
    std::ostringstream recipe;
    recipe << recipeVersion << ' ' << LIBRSVG_VERSION << ' ' << piece.density.value_or(0) << ' '
           << piece.magnification << piece.svg;
    const std::unique_ptr<gchar, decltype(&g_free)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, recipe.str().c_str(), -1), g_free);
    return hash.get();
}

/// A cache entry is a line with the extension and the box, then the file; or empty, for no ink.
std::string toEntry(const std::optional<Image>& image) {
    if (!image) return {};
    std::ostringstream entry;
    entry.precision(17);
    entry << image->extension << ' ' << image->box.x << ' ' << image->box.y << ' '
          << image->box.width << ' ' << image->box.height << '\n'
          << image->bytes;
    return entry.str();
}

std::optional<Image> fromEntry(const std::string& entry) {
    if (entry.empty()) return std::nullopt;
    const auto space = entry.find(' ');
    const auto lineEnd = entry.find('\n');
    return Image{entry.substr(0, space), parseBox(entry.substr(space, lineEnd - space)),
                 entry.substr(lineEnd + 1)};
}

}  // namespace

std::optional<Image> ImageMaker::make(const Piece& piece) const {
    if (cacheFolder_.empty()) return render(piece);
    const std::filesystem::path entry = cacheFolder_ / cacheKey(piece);
    if (std::filesystem::exists(entry)) return fromEntry(readFile(entry));
    std::optional<Image> image = render(piece);
    writeFile(entry, toEntry(image));
    return image;
}

}  // namespace orvanta::bake
