/*
 * Finds the first point later than the given time and interpolates from the one before it.
 */
#include "sound/synth/Curve.h"

#include <cmath>

namespace orvanta::synth {

double Curve::at(double time) const {
    if (time <= points_.front().time) return points_.front().value;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const Point& from = points_[i - 1];
        const Point& to = points_[i];
        // Being strict, this never divides by zero: where two points share a time, the value jumps
        // to the later one.
        if (time < to.time) {
            return std::lerp(from.value, to.value, (time - from.time) / (to.time - from.time));
        }
    }
    return points_.back().value;
}

}  // namespace orvanta::synth
