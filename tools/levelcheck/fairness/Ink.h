#pragma once

#include <string_view>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace orvanta::levelcheck {

/// Which of some pictures lies on each square unit of the map that is in view. Shadows and faint
/// washes do not count.
class Ink {
public:
    Ink();

    /// The picture stands where it would on the map. `name` must last as long as the ink.
    void add(DisplayObject& picture, std::string_view name);

    /// Empty where the paper is bare.
    [[nodiscard]] std::string_view at(Vec2 point) const;
    [[nodiscard]] std::string_view within(const Rect& area) const;
    [[nodiscard]] bool covers(Vec2 point) const { return !at(point).empty(); }

private:
    class Tracer;

    [[nodiscard]] static std::size_t cellOf(Vec2 point);

    std::vector<std::string_view> names_{{}};
    /// Indices of `names_`.
    std::vector<std::uint16_t> cells_;
};

}  // namespace orvanta::levelcheck
