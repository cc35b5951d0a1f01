/*
 * Records which named picture covers each unit square of the map opening, by painting the pictures
 * into a renderer that notes cells in place of drawing. The name is added first and the picture
 * painted after, so the tracer can store the index of the newest name, and a later picture
 * overwrites an earlier one. Lookups go from point to cell to name, and index 0 is the empty name
 * of bare paper.
 */
#include "levelcheck/fairness/Ink.h"

#include <cmath>

#include "gamecore/GameArea.h"
#include "runtime/render/Painter.h"

namespace orvanta::levelcheck {
namespace {

constexpr double leastOpacity = 0.4;

struct Pixels final : Texture {
    explicit Pixels(Bitmap pixels) : bitmap(std::move(pixels)) {}

    [[nodiscard]] bool lost() const override { return false; }
    [[nodiscard]] Vec2 size() const override { return {1.0 * bitmap.width, 1.0 * bitmap.height}; }

    Bitmap bitmap;
};

/// Calls `visit` with the middle of every square unit that is both in view and in the area.
template <class Visit>
void forEachCell(const Rect& area, const Visit& visit) {
    // Clamping keeps a picture that hangs over the edge from reaching cells that do not exist.
    // Edges are rounded: an area from 2.6 to 5.4 visits the middles 3.5 and 4.5.
    const auto bound = [](double value, double most) {
        return static_cast<int>(std::lround(std::clamp(value, 0.0, most)));
    };
    const int right = bound(area.right(), mapOpening.width);
    const int bottom = bound(area.bottom(), mapOpening.height);
    for (int y = bound(area.y, bottom); y < bottom; ++y) {
        for (int x = bound(area.x, right); x < right; ++x) visit(Vec2{x + 0.5, y + 0.5});
    }
}

}  // namespace

/// Notes where plain pictures are opaque, in place of drawing them.
class Ink::Tracer final : public Renderer {
public:
    explicit Tracer(Ink& ink) : ink_(ink) {}

    std::unique_ptr<Texture> upload(const Bitmap& bitmap, Lifetime /*lifetime*/) override {
        return std::make_unique<Pixels>(bitmap);
    }

    void draw(const Texture& texture, const Rect& source, const Matrix& quad, double alpha,
              Blend /*blend*/) override {
        constexpr Rect unit{0, 0, 1, 1};
        const Bitmap& bitmap = dynamic_cast<const Pixels&>(texture).bitmap;
        const std::optional<Matrix> toUnit = quad.inverse();
        // A quad squashed flat has no inverse and covers no cell.
        if (!toUnit) return;
        forEachCell(quad.boxOf(unit), [&](Vec2 point) {
            const Vec2 inPicture = toUnit->apply(point);
            // The box around a turned picture is larger than the picture, so its corners have to
            // be left out.
            if (!unit.contains(inPicture)) return;
            const Vec2 pixel = Matrix::onto(source).apply(inPicture);
            const int opacity = bitmap.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y))[3];
            // The limit is 255 * 0.4 = 102: a pixel of opacity 200 drawn at alpha 0.5 comes to 100
            // and leaves the cell as it was.
            if (opacity * alpha < 255 * leastOpacity) return;
            ink_.cells_[cellOf(point)] = static_cast<std::uint16_t>(ink_.names_.size() - 1);
        });
    }

    std::unique_ptr<Texture> makeTarget(int /*width*/, int /*height*/) override { return nullptr; }
    void pushTarget(Texture& /*target*/) override {}
    void popTarget() override {}
    void fill(const Matrix& /*quad*/, Colour /*colour*/) override {}

private:
    Ink& ink_;
};

// The cell just below the last row has the number of cells as its index. All of them start at 0,
// bare paper.
Ink::Ink() : cells_(cellOf({0, mapOpening.height})) {}

void Ink::add(DisplayObject& picture, std::string_view name) {
    names_.push_back(name);
    Tracer tracer(*this);
    picture.paint({tracer, {mapOpening.width, mapOpening.height}});
}

std::string_view Ink::at(Vec2 point) const {
    return mapOpening.contains(point) ? names_[cells_[cellOf(point)]] : std::string_view();
}

std::string_view Ink::within(const Rect& area) const {
    std::string_view found;
    forEachCell(area, [&](Vec2 point) {
        // Where several pictures lie in the area, the last covered cell in reading order gives the
        // name.
        if (covers(point)) found = at(point);
    });
    return found;
}

std::size_t Ink::cellOf(Vec2 point) {
    // The row is floored before it is multiplied, or its fraction would shift the column. With a
    // width of 700, {3.5, 2.5} gives 1400 + 3.5, cut to 1403.
    return static_cast<std::size_t>(std::floor(point.y) * mapOpening.width + point.x);
}

}  // namespace orvanta::levelcheck
