#include "drive/driver/PngFile.h"

#include <stb/stb_image_write.h>

#include <fstream>

namespace orvanta {

bool writePng(const std::string& path, const Bitmap& bitmap) {
    // Through a stream of our own, because the library does not notice a failed write.
    std::ofstream file(path, std::ios::binary);
    const auto append = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    return file &&
           stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, Bitmap::channels,
                                  bitmap.pixels.data(), 0) != 0 &&
           file.flush();
}

}  // namespace orvanta
