#pragma once

#include <optional>
#include <string>

#include "bake/pictures/Bitmap.h"
#include "bake/pictures/Geometry.h"

namespace orvanta::bake {

/// A piece's pixels, cropped to its ink.
struct Raster {
    Bitmap bitmap;
    PixelRect place;  ///< Counted from the piece's origin.
};

/// The box of a piece's shapes and strokes, before any filter spreads them.
Box measure(const std::string& svg);

/// Draws a piece at `density` pixels a unit. Gives nothing if it leaves no ink. The origin always
/// falls on a pixel corner, so that pictures which are laid end to end join without a seam.
std::optional<Raster> rasterise(const std::string& svg, double density);

}  // namespace orvanta::bake
