/*
 * Holds a colour as packed RGB with a separate alpha, and splits it into channels from 0 to 255.
 */
#pragma once

#include <cstdint>

namespace orvanta {

struct Colour {
    std::uint32_t rgb = 0;  ///< 0xRRGGBB
    double alpha = 1;

    // Shifts bind tighter than the mask: 0xFF8000 gives 255.
    [[nodiscard]] constexpr int red() const { return static_cast<int>(rgb >> 16U & 0xFFU); }
    [[nodiscard]] constexpr int green() const { return static_cast<int>(rgb >> 8U & 0xFFU); }
    [[nodiscard]] constexpr int blue() const { return static_cast<int>(rgb & 0xFFU); }

    friend constexpr bool operator==(const Colour& a, const Colour& b) = default;
};

}  // namespace orvanta
