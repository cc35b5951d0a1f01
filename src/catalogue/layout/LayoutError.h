#pragma once

#include <stdexcept>
#include <string>

#include "catalogue/layout/Heading.h"

namespace orvanta::levels {

/// "(x, y) heading east"
inline std::string toText(const Pose& pose) {
    std::string text = "(";
    text += std::to_string(static_cast<int>(pose.position.x)) + ", ";
    text += std::to_string(static_cast<int>(pose.position.y)) + ") heading ";
    return text.append(toText(pose.heading));
}

/// A layout asks for something that the blocks cannot do.
class LayoutError final : public std::logic_error {
public:
    LayoutError(const Pose& where, const std::string& problem)
        : std::logic_error("at " + toText(where) + ": " + problem) {}
};

}  // namespace orvanta::levels
