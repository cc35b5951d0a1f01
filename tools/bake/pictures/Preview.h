#pragma once

#include <filesystem>

#include "bake/pictures/Bitmap.h"

namespace orvanta::bake {

/// A drawing's viewBox on paper, put together from its pieces as the game does it. Every clip
/// that has a frame `frame` shows that one, and the others their first. The style and the
/// instances are looked for in the folders around the file.
Bitmap preview(const std::filesystem::path& file, double zoom, int frame);

}  // namespace orvanta::bake
