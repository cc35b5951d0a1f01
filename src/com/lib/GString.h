#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

/// Small operations on UTF-8 text.
class GString {
public:
    GString() = delete;

    /// Drops spaces from both ends, but no other white space.
    static std::string trim(std::string_view text);
    /// Puts the whole of `fill` in front until the text is at least `length` UTF-16 units long.
    /// An empty fill changes nothing.
    static std::string prefill(std::string_view text, std::string_view fill, int length);
    /// Minutes, seconds and hundredths, such as "01:07:25". A negative time counts as 0.
    static std::string formatTime(std::int64_t milliseconds);
};

}  // namespace orvanta
