#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

namespace orvanta::bake {

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

using Matrix = cairo_matrix_t;
inline constexpr Matrix identity{1, 0, 0, 1, 0, 0};

/// A transform as the game's display objects hold it: scale, then turn, then move.
struct Placement {
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< In degrees.
    double scaleX = 1;
    double scaleY = 1;
};

/// The transform that applies `inner` first, as nested SVG groups do.
Matrix combine(const Matrix& outer, const Matrix& inner);
/// Throws if the matrix squashes everything flat.
Matrix inverse(Matrix matrix);
/// How much the more stretched of the two axes grows.
double magnification(const Matrix& matrix);
bool isSkewed(const Matrix& matrix);

/// All of a matrix but its skew, which a placement cannot express.
Placement toPlacement(const Matrix& matrix);
Matrix toMatrix(const Placement& placement);

/// These read SVG attribute values, and throw on anything malformed.
std::vector<double> parseNumbers(std::string_view text);
double parseNumber(std::string_view text);
Box parseBox(std::string_view text);
Matrix parseTransform(std::string_view text);

}  // namespace orvanta::bake
