/*
 * Merges two text formats field by field into a new one. A field counts as set when it holds a
 * value, so an explicit false for bold still wins over true.
 */
#include "runtime/text/TextFormat.h"

namespace orvanta {

TextFormat TextFormat::overlaid(const TextFormat& other) const {
    const auto either = [](const auto& over, const auto& under) { return over ? over : under; };
    return {either(other.font, font),
            either(other.size, size),
            either(other.color, color),
            either(other.bold, bold),
            either(other.align, align),
            either(other.leftMargin, leftMargin),
            either(other.rightMargin, rightMargin),
            either(other.letterSpacing, letterSpacing)};
}

}  // namespace orvanta
