#pragma once

#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/LineStyle.h"
#include "runtime/render/RasterCache.h"

namespace orvanta {

/// A vector drawing with smooth edges. Later figures lie over earlier ones.
class Shape final : public DisplayObject {
public:
    /// One fill, or one line when it has a `line` style.
    struct Figure {
        std::vector<Vec2> points;
        Colour colour;
        std::optional<LineStyle> line;
    };

    /// A line through the points, closed when the last one equals the first.
    void stroke(std::vector<Vec2> points, const LineStyle& style);
    void strokeRect(const Rect& rect, const LineStyle& style);
    void strokeCircle(Vec2 centre, double radius, const LineStyle& style);
    void fill(std::vector<Vec2> polygon, Colour colour);
    void fillRect(const Rect& rect, Colour colour);
    void fillCircle(Vec2 centre, double radius, Colour colour);
    void clear();

    [[nodiscard]] const std::vector<Figure>& figures() const { return figures_; }

protected:
    [[nodiscard]] std::optional<Rect> contentBounds(const Matrix& transform) const override;
    void paintContent(const Painter& painter) override;

private:
    void add(Figure figure);
    void changed();
    [[nodiscard]] const std::optional<Rect>& extent() const;

    std::vector<Figure> figures_;
    mutable std::optional<Rect> extent_;
    RasterCache raster_;
};

}  // namespace orvanta
