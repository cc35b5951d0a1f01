#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace orvanta {

enum class TextAlign : std::uint8_t { left, center, right };

/// How text looks. What is unset stays as the surrounding text has it, or at its default: the
/// default font, size 12, black, regular, left-aligned, no margins and no extra spacing.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> letterSpacing;

    /// This format with everything that `other` sets laid over it.
    [[nodiscard]] TextFormat overlaid(const TextFormat& other) const;

    friend bool operator==(const TextFormat& a, const TextFormat& b) = default;
};

/// Formats for HTML text by tag ("p") or class (".warning"). "body" styles the whole text.
using StyleSheet = std::map<std::string, TextFormat, std::less<>>;

}  // namespace orvanta
