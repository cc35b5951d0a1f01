#pragma once

#include <cstddef>
#include <cstdint>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// Something that happened to a train in a fixed step.
struct TrafficEvent {
    enum class Kind : std::uint8_t {
        horn,    ///< A stop sign let it go.
        stop,    ///< It brakes for a stop sign or a closed end.
        crash,   ///< It became a wreck.
        ledOff,  ///< Its last carriage left the map.
    };

    Kind kind = Kind::horn;
    /// Its index in `Traffic::trains`.
    std::size_t train = 0;
    /// Where it was hit, in a crash.
    Vec2 point;
};

}  // namespace orvanta
