/*
 * Moves objects along a curve at a pace set by the curve's own channels. Construction measures the
 * curve and stores the running length in every key. For a time t, the "time" channel gives a
 * fraction of the whole length, from which getPosition picks a span and d2t finds the Bezier
 * parameter within it. The other channels supply scale, rotation and alpha, and updateClip applies
 * the lot to a display object.
 */
#include "com/lib/GPath.h"

#include <algorithm>
#include <utility>

#include "com/lib/GMath.h"
#include "runtime/display/DisplayObject.h"

namespace orvanta {

namespace {

/// The chords by which a span is measured.
constexpr int segments = 100;
// The scale is divided by the depth, so this floor limits the gain to tenfold and prevents a
// division by zero, also when there is no "z" channel.
constexpr double nearestDepth = 0.1;

// A span uses the first key's c2 and the second key's c1. getPosition must use the same pair, or
// the measured lengths would not fit the curve that is followed.
std::vector<Vec2> spanPoints(const CurveKey& from, const CurveKey& to) {
    return GMath::bezierCurve(from.pos, to.pos, from.c2, to.c1, segments);
}

double calcDistanceBetweenKeys(const CurveKey& from, const CurveKey& to) {
    const std::vector<Vec2> points = spanPoints(from, to);
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += distance(points[i - 1], points[i]);
    return length;
}

void calculateCurveLength(MotionCurve& curve) {
    curve.totalDist = 0;
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        if (i > 0) curve.totalDist += calcDistanceBetweenKeys(curve.keys[i - 1], curve.keys[i]);
        // Each key holds the length up to itself: spans of 30 and 50 give 0, 30 and 80.
        curve.keys[i].dist = curve.totalDist;
    }
}

/// The first i for which `value` lies from the place of item i to just before that of the next.
template <class Item, class PlaceOf>
std::optional<std::size_t> findInterval(const std::vector<Item>& items, double value,
                                        PlaceOf placeOf) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        // The end is left out, so two items at the same place never form an interval, and a value
        // at the last item's place finds none. Callers supply their own answer for that.
        if (placeOf(items[i]) <= value && value < placeOf(items[i + 1])) return i;
    }
    return std::nullopt;
}

double valueAt(const std::vector<Vec2>& keys, double t) {
    if (keys.size() < 2) return keys.empty() ? 0 : keys.front().y;
    // From the last key on, the last pair is taken and the clamp below yields its end value.
    // Between keys (0, 10) and (0.5, 20), a t of 0.25 gives 15.
    const std::size_t i =
        findInterval(keys, t, [](Vec2 key) { return key.x; }).value_or(keys.size() - 2);
    const Vec2 from = keys[i];
    const Vec2 to = keys[i + 1];
    // Two keys at the same x would otherwise cause a division by zero.
    if (to.x == from.x) return to.y;
    return from.y + std::clamp((t - from.x) / (to.x - from.x), 0.0, 1.0) * (to.y - from.y);
}

}  // namespace

GPath::GPath(MotionCurve curve) : curve_(std::move(curve)) {
    calculateCurveLength(curve_);
}

GPath::GPath(std::string_view json)
    : GPath(json.empty() ? MotionCurve{} : parseMotionCurve(json)) {}

std::optional<Vec2> GPath::getPosition(double u) const {
    const std::vector<CurveKey>& keys = curve_.keys;
    if (keys.empty()) return std::nullopt;
    // A single key, or keys all in one place, ends here. Below, there are thus at least two keys
    // and a length to divide by.
    if (getLength() == 0) return keys.back().pos;

    u = std::clamp(u, 0.0, 1.0);
    const auto distOf = [](const CurveKey& key) { return key.dist; };
    // At u = 1 the distance equals that of the last key, which no interval includes, so the last
    // span is used.
    const std::size_t span = findInterval(keys, u * getLength(), distOf).value_or(keys.size() - 2);
    const CurveKey& from = keys[span];
    const CurveKey& to = keys[span + 1];
    return GMath::bezier(from.pos, to.pos, from.c2, to.c1, d2t(span, u));
}

std::vector<GPath::ArcLengthEntry> GPath::getLookupTable(std::size_t span) const {
    const std::vector<Vec2> points = spanPoints(curve_.keys[span], curve_.keys[span + 1]);
    std::vector<ArcLengthEntry> table;
    table.reserve(points.size() + 1);
    double length = curve_.keys[span].dist;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) length += distance(points[i - 1], points[i]);
        table.push_back({length / getLength(), static_cast<double>(i) / segments});
    }
    // Adding up chords from the span's start may round differently from the stored length. This
    // closing entry makes the table end exactly where the next span begins.
    table.push_back({curve_.keys[span + 1].dist / getLength(), 1});
    return table;
}

// Turns a fraction of the whole path into the parameter of one span, because even parameter steps
// do not cover even distances.
double GPath::d2t(std::size_t span, double u) const {
    const std::vector<ArcLengthEntry> table = getLookupTable(span);
    // Rounding can leave u a hair before the span that was chosen for it.
    if (u < table.front().d) return 0;
    const auto i = findInterval(table, u, [](const ArcLengthEntry& entry) { return entry.d; });
    if (!i) return 1;
    const ArcLengthEntry& from = table[*i];
    const ArcLengthEntry& to = table[*i + 1];
    // The interval found is never empty, so the divisor is above zero. Between entries (0.20,
    // 0.40) and (0.24, 0.41), a u of 0.23 gives 0.4075.
    return from.t + (u - from.d) / (to.d - from.d) * (to.t - from.t);
}

double GPath::getChannelValue(std::string_view name, double t) const {
    for (const CurveChannel& channel : curve_.chns) {
        if (channel.name == name) {
            return valueAt(channel.keys, std::clamp(t, 0.0, 1.0)) * channel.yFactor;
        }
    }
    // An absent channel counts as 0, so a curve without "scale" or "alpha" gives an object a scale
    // or alpha of 0.
    return 0;
}

std::optional<ObjectValues> GPath::getObjectValues(double t) const {
    const std::optional<Vec2> position = getPosition(getChannelValue("time", t));
    if (!position) return std::nullopt;
    const double depth = std::max(getChannelValue("z", t), nearestDepth);
    // A depth of 2 halves the scale, as if the object were further away.
    return ObjectValues{.pos = *position,
                        .scale = getChannelValue("scale", t) * (1 / depth),
                        .rotation = getChannelValue("rotation", t),
                        .alpha = getChannelValue("alpha", t)};
}

void GPath::updateClip(DisplayObject& object, double t) const {
    const std::optional<ObjectValues> values = getObjectValues(t);
    // A curve without keys has no position, and the object is then left as it was.
    if (!values) return;
    object.setPosition(values->pos);
    object.setScale(values->scale);
    object.setRotation(values->rotation);
    object.setAlpha(values->alpha);
}

}  // namespace orvanta
