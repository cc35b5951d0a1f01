#pragma once

#include <algorithm>
#include <optional>

#include "runtime/platform/Clock.h"

namespace orvanta {

/// Real time as far as the player has seen it pass. A browser stalls and freezes pages at will, and
/// no train may crash meanwhile.
class FrameClock final : public Clock {
public:
    [[nodiscard]] std::int64_t milliseconds() const override {
        return static_cast<std::int64_t>(elapsed_);
    }

    /// `now` is the page's time in milliseconds. The time since the last call counts if `seen`.
    void advance(double now, bool seen) {
        if (seen && last_) elapsed_ += std::clamp(now - *last_, 0.0, longestFrame);
        last_ = now;
    }

private:
    static constexpr double longestFrame = 250;

    std::optional<double> last_;
    double elapsed_ = 0;
};

}  // namespace orvanta
