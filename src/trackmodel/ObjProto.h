#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/math/Rect.h"

namespace orvanta {

enum class ObjMarkerType : std::uint8_t { cow };

/// A kind of scenery.
struct ObjProto {
    std::string_view name;
    std::string_view clip;  ///< The name of its picture.
    /// For showing a large picture small. The map draws every picture at its own size.
    std::optional<double> scale;
    bool huge = false;
    bool anim = false;    ///< The picture moves by itself, so it must not be flattened.
    bool marker = false;  ///< Marks a place for something of `type`, and is not drawn.
    std::optional<ObjMarkerType> type;
    Rect bound;  ///< Empty until measured.
    Rect showBound;
};

}  // namespace orvanta
