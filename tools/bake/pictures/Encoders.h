#pragma once

#include <string>

#include "bake/pictures/Bitmap.h"

namespace orvanta::bake {

/// A PNG file with a palette of at most 256 colours, a third the size of a full one.
std::string encodePng(const Bitmap& bitmap);

/// A JPEG file, which drops the alpha channel.
std::string encodeJpeg(const Bitmap& bitmap);

}  // namespace orvanta::bake
