#include "bake/pictures/Encoders.h"

#include <libimagequant.h>
#include <png.h>
#include <stb/stb_image_write.h>

#include <stdexcept>

namespace orvanta::bake {
namespace {

constexpr int jpegQuality = 88;
/// The palette is made no larger than this quality (of 100) needs.
constexpr int paletteQuality = 95;
/// Crayon grain hides most banding by itself, and dithering costs bytes.
constexpr float dithering = 0.3F;

template <typename T>
using Owner = std::unique_ptr<T, void (*)(T*)>;

struct IndexedImage {
    liq_palette palette;
    std::vector<std::uint8_t> indices;
};

IndexedImage quantise(const Bitmap& bitmap) {
    const std::vector<std::uint8_t> rgba = bitmap.toRgba();
    const Owner<liq_attr> settings(liq_attr_create(), liq_attr_destroy);
    liq_set_quality(settings.get(), 0, paletteQuality);
    const Owner<liq_image> image(
        liq_image_create_rgba(settings.get(), rgba.data(), bitmap.width(), bitmap.height(), 0),
        liq_image_destroy);
    // Otherwise empty pixels could be merged with faint ones, and the image's box would show.
    liq_image_add_fixed_color(image.get(), {0, 0, 0, 0});
    const Owner<liq_result> result(liq_quantize_image(settings.get(), image.get()),
                                   liq_result_destroy);
    if (!result) throw std::runtime_error("cannot find a palette for an image");

    liq_set_dithering_level(result.get(), dithering);
    std::vector<std::uint8_t> indices(rgba.size() / 4);
    liq_write_remapped_image(result.get(), image.get(), indices.data(), indices.size());
    return {*liq_get_palette(result.get()), std::move(indices)};
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    const IndexedImage indexed = quantise(bitmap);
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(bitmap.width()),
                     .height = static_cast<png_uint_32>(bitmap.height()),
                     .format = PNG_FORMAT_RGBA_COLORMAP,
                     .colormap_entries = indexed.palette.count};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&header, file.data(), &size, 0, indexed.indices.data(), 0,
                                   indexed.palette.entries)) {
        throw std::runtime_error(header.message);
    }
    file.resize(size);
    return file;
}

std::string encodeJpeg(const Bitmap& bitmap) {
    std::string file;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    if (!stbi_write_jpg_to_func(append, &file, bitmap.width(), bitmap.height(), 4,
                                bitmap.toRgba().data(), jpegQuality)) {
        throw std::runtime_error("cannot encode an image as JPEG");
    }
    return file;
}

}  // namespace orvanta::bake
