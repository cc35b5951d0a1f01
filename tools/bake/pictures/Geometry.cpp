#include "bake/pictures/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace orvanta::bake {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr std::string_view separators = " ,\t\r\n";

[[noreturn]] void reject(const std::string& expected, std::string_view text) {
    throw std::runtime_error("\"" + std::string(text) + "\" is not " + expected);
}

/// Drops leading separators and tells whether anything is left.
bool skipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(separators), text.size()));
    return !text.empty();
}

Matrix parseTransformStep(std::string_view step) {
    const std::string_view name = step.substr(0, step.find_first_of(" ("));
    const std::vector<double> n = parseNumbers(step.substr(step.find('(') + 1));
    const auto is = [&](std::string_view wanted, std::size_t count) {
        return name == wanted && n.size() == count;
    };
    if (is("matrix", 6)) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    if (is("translate", 1)) return toMatrix({.x = n[0]});
    if (is("translate", 2)) return toMatrix({.x = n[0], .y = n[1]});
    if (is("scale", 1) || is("scale", 2)) return toMatrix({.scaleX = n[0], .scaleY = n.back()});
    if (is("rotate", 1)) return toMatrix({.rotation = n[0]});
    if (is("rotate", 3)) {
        return combine(toMatrix({.x = n[1], .y = n[2], .rotation = n[0]}),
                       toMatrix({.x = -n[1], .y = -n[2]}));
    }
    if (is("skewX", 1)) return {1, 0, std::tan(n[0] * radiansPerDegree), 1, 0, 0};
    if (is("skewY", 1)) return {1, std::tan(n[0] * radiansPerDegree), 0, 1, 0, 0};
    reject("a transform", std::string(step) + ")");
}

}  // namespace

Matrix combine(const Matrix& outer, const Matrix& inner) {
    Matrix result;
    cairo_matrix_multiply(&result, &inner, &outer);
    return result;
}

Matrix inverse(Matrix matrix) {
    if (cairo_matrix_invert(&matrix) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("a transform scales to nothing");
    }
    return matrix;
}

double magnification(const Matrix& matrix) {
    return std::max(std::hypot(matrix.xx, matrix.yx), std::hypot(matrix.xy, matrix.yy));
}

bool isSkewed(const Matrix& matrix) {
    constexpr double tolerance = 1e-3;
    return std::abs(matrix.xx * matrix.xy + matrix.yx * matrix.yy) > tolerance;
}

Placement toPlacement(const Matrix& matrix) {
    const double determinant = matrix.xx * matrix.yy - matrix.xy * matrix.yx;
    // A mirror image goes to the axis that needs the smaller turn: scale(-1 1) stays unturned.
    const double sign = determinant < 0 && matrix.xx < 0 ? -1 : 1;
    const double scaleX = sign * std::hypot(matrix.xx, matrix.yx);
    return {.x = matrix.x0,
            .y = matrix.y0,
            .rotation = std::atan2(sign * matrix.yx, sign * matrix.xx) / radiansPerDegree,
            .scaleX = scaleX,
            .scaleY = determinant / scaleX};
}

Matrix toMatrix(const Placement& placement) {
    Matrix matrix;
    cairo_matrix_init_translate(&matrix, placement.x, placement.y);
    cairo_matrix_rotate(&matrix, placement.rotation * radiansPerDegree);
    cairo_matrix_scale(&matrix, placement.scaleX, placement.scaleY);
    return matrix;
}

std::vector<double> parseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (std::string_view rest = text; skipSeparators(rest);) {
        if (rest.starts_with('+')) rest.remove_prefix(1);
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc() || !std::isfinite(number)) reject("made of numbers", text);
        numbers.push_back(number);
        rest.remove_prefix(end - rest.data());
    }
    return numbers;
}

double parseNumber(std::string_view text) {
    const std::vector<double> numbers = parseNumbers(text);
    if (numbers.size() != 1) reject("one number", text);
    return numbers[0];
}

Box parseBox(std::string_view text) {
    const std::vector<double> n = parseNumbers(text);
    if (n.size() != 4 || n[2] < 0 || n[3] < 0) reject("a box (x y width height)", text);
    return {n[0], n[1], n[2], n[3]};
}

Matrix parseTransform(std::string_view text) {
    Matrix matrix = identity;
    for (std::string_view rest = text; skipSeparators(rest);) {
        const std::size_t close = rest.find(')');
        if (close == std::string_view::npos) reject("a transform", text);
        matrix = combine(matrix, parseTransformStep(rest.substr(0, close)));
        rest.remove_prefix(close + 1);
    }
    return matrix;
}

}  // namespace orvanta::bake
