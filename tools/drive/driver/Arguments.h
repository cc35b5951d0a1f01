#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "drive/driver/Words.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

/// Reads a tool's arguments from left to right. Whatever is missing or bad throws `UsageError`.
class Arguments {
public:
    /// Takes the arguments after the program's name.
    explicit Arguments(std::span<char*> arguments) : rest_(arguments) {}

    [[nodiscard]] bool done() const { return rest_.empty(); }

    std::string next() {
        if (done()) throw UsageError(last_ + " needs a value");
        last_ = rest_.front();
        rest_ = rest_.subspan(1);
        return last_;
    }

    template <class Number>
    Number number(Number least, Number most) {
        return parseNumber(next(), least, most);
    }

    std::uint64_t seed() {
        return number<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max());
    }

    /// "WxH", in pixels.
    Vec2 size() {
        constexpr int longestSide = 8192;
        const std::string text = next();
        const std::size_t cross = text.find('x');
        if (cross == std::string::npos) throw UsageError("bad size: " + text);
        return {1.0 * parseNumber(text.substr(0, cross), 1, longestSide),
                1.0 * parseNumber(text.substr(cross + 1), 1, longestSide)};
    }

    /// For a flag just read that the tool does not know.
    [[noreturn]] void refuse() const { throw UsageError("unknown flag: " + last_); }

private:
    std::span<char*> rest_;
    std::string last_;
};

}  // namespace orvanta
