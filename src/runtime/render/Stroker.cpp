/*
 * Builds the area of a stroked line from simple polygons: a rectangle for each segment, a joint at
 * each bend and a cap at each loose end. strokeOutline drops repeated neighbours first, because
 * segments, joints and caps take their directions from differences between points. Each piece then
 * goes through addPiece, so that the overlaps add up.
 */
#include "runtime/render/Stroker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvanta {
namespace {

double perpDot(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 leftOf(Vec2 direction, double length) {
    return Vec2{direction.y, -direction.x}.scaledTo(length);
}

/// Pieces must all wind the same way, or their overlaps would cancel out.
void addPiece(Outline& outline, Polygon piece) {
    // Twice the signed area, of which only the sign counts. An empty cap gives 0 and is added as
    // an empty polygon.
    double area = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        area += perpDot(piece[i], piece[(i + 1) % piece.size()]);
    }
    if (area < 0) std::reverse(piece.begin(), piece.end());
    outline.push_back(std::move(piece));
}

Polygon segment(Vec2 from, Vec2 to, double halfWidth) {
    const Vec2 side = leftOf(to - from, halfWidth);
    return {from + side, to + side, to - side, from - side};
}

Polygon joint(Vec2 before, Vec2 at, Vec2 after, const LineStyle& style) {
    const double halfWidth = style.width / 2;
    if (style.joints == LineJoints::round) return circlePolygon(at, halfWidth);

    // The gap opens on the outer side of the bend. With y downward, a positive product is a turn
    // to the right, so the gap is on the left.
    const double outward = perpDot(at - before, after - at) > 0 ? halfWidth : -halfWidth;
    const Vec2 in = leftOf(at - before, outward);
    const Vec2 out = leftOf(after - at, outward);
    // The cosine of half the turn, as both offsets are half a width long. A right angle gives
    // 0.707 and a tip 1.41 half widths away, so a limit of 1.4 bevels and 1.5 keeps the tip. A
    // full reversal gives about 0 and bevels, which avoids dividing by it below.
    const double cosine = (in + out).length() / style.width;
    if (style.joints == LineJoints::bevel || cosine * style.miterLimit < 1) {
        return {at, at + in, at + out};
    }
    return {at, at + in, at + (in + out).scaledTo(halfWidth / cosine), at + out};
}

Polygon cap(Vec2 inner, Vec2 end, const LineStyle& style) {
    const double halfWidth = style.width / 2;
    switch (style.caps) {
        case LineCaps::round: return circlePolygon(end, halfWidth);
        case LineCaps::square:
            return segment(end, end + (end - inner).scaledTo(halfWidth), halfWidth);
        case LineCaps::none: break;
    }
    return {};
}

}  // namespace

Outline strokeOutline(std::vector<Vec2> points, const LineStyle& style) {
    points.erase(std::unique(points.begin(), points.end()), points.end());
    Outline outline;
    if (points.size() < 2 || style.width <= 0) return outline;

    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        addPiece(outline, segment(points[i], points[i + 1], style.width / 2));
        if (i > 0) addPiece(outline, joint(points[i - 1], points[i], points[i + 1], style));
    }
    if (points.front() == points.back()) {
        // The last point repeats the first, so the seam's neighbours are points[last - 1] and
        // points[1].
        addPiece(outline, joint(points[last - 1], points[0], points[1], style));
    } else {
        addPiece(outline, cap(points[1], points[0], style));
        addPiece(outline, cap(points[last - 1], points[last], style));
    }
    return outline;
}

Polygon circlePolygon(Vec2 centre, double radius) {
    // The gap between a side and its arc falls with the square of the number of corners.
    const int corners = static_cast<int>(std::clamp(12 * std::sqrt(std::abs(radius)), 8.0, 256.0));
    // A radius of 4 gives 12 * 2 = 24 corners; radii under about 0.44 stay at 8.
    Polygon polygon;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * std::numbers::pi * i / corners;
        polygon.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    return polygon;
}

}  // namespace orvanta
