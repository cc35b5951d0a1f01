#pragma once

#include <string>

#include "trackmodel/BlockProto.h"

namespace orvanta {

/// The SVG picture of a track block, drawn along the prototype's own points.
[[nodiscard]] std::string drawTrack(const BlockProto& proto);

}  // namespace orvanta
