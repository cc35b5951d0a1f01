/*
 * Keeps a list of filled polygons and stroked lines and paints them in order, either as plain
 * rectangles straight through the painter or as outlines filled into a bitmap by way of `raster_`.
 * The drawing calls end in `add`, which like `clear` goes through `changed`, so that the kept
 * extent and raster never outlive the figures they were made from. The extent serves both as the
 * bounds and as the area to rasterise.
 */
#include "runtime/display/Shape.h"

#include <algorithm>

#include "runtime/render/Painter.h"
#include "runtime/render/Stroker.h"

namespace orvanta {
namespace {

Polygon cornersOf(const Rect& rect) {
    return {rect.origin(),
            {rect.right(), rect.y},
            {rect.right(), rect.bottom()},
            {rect.x, rect.bottom()}};
}

Polygon closed(Polygon ring) {
    // Repeating the first point is what closes a line. The ring must not be empty.
    ring.push_back(ring.front());
    return ring;
}

Outline outlineOf(const Shape::Figure& figure) {
    return figure.line ? strokeOutline(figure.points, *figure.line) : Outline{figure.points};
}

/// The rectangle that the figure fills, if that is all it is.
std::optional<Rect> plainRectOf(const Shape::Figure& figure) {
    if (figure.line || figure.points.size() != 4) return std::nullopt;
    const Rect rect = Rect::between(figure.points[0], figure.points[2]);
    // The order of the corners counts too: (0,0), (10,0), (10,5), (0,5) passes, but the same
    // rectangle as (0,0), (0,5), (10,5), (10,0) is treated as an ordinary polygon.
    if (cornersOf(rect) != figure.points) return std::nullopt;
    return rect;
}

}  // namespace

void Shape::stroke(std::vector<Vec2> points, const LineStyle& style) {
    add({std::move(points), style.colour, style});
}

void Shape::strokeRect(const Rect& rect, const LineStyle& style) {
    stroke(closed(cornersOf(rect)), style);
}

void Shape::strokeCircle(Vec2 centre, double radius, const LineStyle& style) {
    stroke(closed(circlePolygon(centre, radius)), style);
}

void Shape::fill(std::vector<Vec2> polygon, Colour colour) {
    add({std::move(polygon), colour});
}

void Shape::fillRect(const Rect& rect, Colour colour) {
    fill(cornersOf(rect), colour);
}

void Shape::fillCircle(Vec2 centre, double radius, Colour colour) {
    fill(circlePolygon(centre, radius), colour);
}

void Shape::clear() {
    figures_.clear();
    changed();
}

void Shape::add(Figure figure) {
    figures_.push_back(std::move(figure));
    changed();
}

void Shape::changed() {
    extent_.reset();
    raster_.invalidate();
    invalidate();
}

const std::optional<Rect>& Shape::extent() const {
    if (extent_) return extent_;
    for (const Figure& figure : figures_) {
        // Lines are measured by their stroked outline, so their thickness is part of the extent.
        for (const Polygon& polygon : outlineOf(figure)) {
            for (const Vec2 point : polygon) {
                const Rect spot{point.x, point.y};
                extent_ = extent_ ? extent_->united(spot) : spot;
            }
        }
    }
    return extent_;
}

std::optional<Rect> Shape::contentBounds(const Matrix& transform) const {
    const auto& area = extent();
    if (!area) return std::nullopt;
    return transform.boxOf(*area);
}

void Shape::paintContent(const Painter& painter) {
    // Upright rectangles need no smoothing, and so no texture: sheets and click squares are free.
    const bool upright = painter.transform.xAxis.y == 0 && painter.transform.yAxis.x == 0;
    // A single line or other polygon sends the whole list through the raster, which keeps the
    // figures in their order. An empty shape passes this test and draws nothing.
    if (upright && std::all_of(figures_.begin(), figures_.end(), [](const Figure& figure) {
            return plainRectOf(figure).has_value();
        })) {
        for (const Figure& figure : figures_) painter.fill(*plainRectOf(figure), figure.colour);
    } else if (const auto& area = extent()) {
        raster_.paint(painter, *area, [this](Bitmap& bitmap, const Matrix& toPixels) {
            for (const Figure& figure : figures_) {
                fillOutline(bitmap, outlineOf(figure), toPixels, figure.colour);
            }
        });
    }
}

}  // namespace orvanta
