#pragma once

#include <string>

#include "runtime/render/Bitmap.h"

namespace orvanta {

/// Writes an opaque bitmap, and answers whether that worked.
bool writePng(const std::string& path, const Bitmap& bitmap);

}  // namespace orvanta
