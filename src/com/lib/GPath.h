#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "com/lib/MotionCurve.h"

namespace orvanta {

class DisplayObject;

/// The pose of an object on a path.
struct ObjectValues {
    Vec2 pos;
    double scale = 1;
    double rotation = 0;
    double alpha = 1;
};

/// Moves an object along a motion curve by arc length, so that equal steps of the "time" channel
/// cover equal distances. Times and fractions outside 0 to 1 count as the nearer end.
class GPath {
public:
    explicit GPath(MotionCurve curve = {});
    /// An empty text gives a path without keys. Throws `CurveError` for a malformed one.
    explicit GPath(std::string_view json);

    /// The point at that fraction of the length. None without keys.
    [[nodiscard]] std::optional<Vec2> getPosition(double u) const;
    /// The pose at that time. A channel that the curve lacks reads 0. None without keys.
    [[nodiscard]] std::optional<ObjectValues> getObjectValues(double t) const;
    /// Puts the object into that pose. A path without keys leaves it alone.
    void updateClip(DisplayObject& object, double t) const;

    [[nodiscard]] const MotionCurve& getCurve() const { return curve_; }
    [[nodiscard]] double getLength() const { return curve_.totalDist; }
    [[nodiscard]] double getDuration() const { return curve_.duration; }

private:
    struct ArcLengthEntry {
        /// The way from the start of the path, as a fraction of its length.
        double d;
        /// The Bezier parameter within the span.
        double t;
    };

    [[nodiscard]] std::vector<ArcLengthEntry> getLookupTable(std::size_t span) const;
    [[nodiscard]] double d2t(std::size_t span, double u) const;
    [[nodiscard]] double getChannelValue(std::string_view name, double t) const;

    MotionCurve curve_;
};

}  // namespace orvanta
