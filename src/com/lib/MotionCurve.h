#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/Vec2.h"

namespace orvanta {

/// An anchor of a path. Its handles are offsets from it.
struct CurveKey {
    Vec2 pos;
    /// Shapes the span that ends here.
    Vec2 c1;
    /// Shapes the span that starts here.
    Vec2 c2;
    /// The length of the path up to here. A `GPath` measures it on its own copy.
    double dist = 0;
};

/// A value that runs in straight lines from key to key.
struct CurveChannel {
    /// "time" (the fraction of the path's length), "rotation", "scale", "z" or "alpha".
    std::string name;
    double yFactor = 1;
    /// Each is a time from 0 to 1 (x, ascending) and the value before the factor (y).
    std::vector<Vec2> keys;
};

/// A path of cubic Bezier spans, and the channels that say how an object travels it.
struct MotionCurve {
    std::string cid;
    double duration = 0;
    std::vector<CurveKey> keys;
    std::vector<CurveChannel> chns;
    /// The whole length, measured like `dist`.
    double totalDist = 0;
};

class CurveError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads a JSON object with the fields above, in which a point is {"x", "y"} and a channel's key
/// is {"pos"}. The lengths and other fields are passed over. Throws `CurveError` for anything else.
MotionCurve parseMotionCurve(std::string_view json);

}  // namespace orvanta
