#pragma once

#include <algorithm>
#include <cmath>

namespace orvanta {

/// Spaces display ticks evenly, whatever the monitor's rate. Times are in milliseconds.
class TickSchedule {
public:
    TickSchedule(int ticksPerSecond, double now)
        : period_(1000.0 / ticksPerSecond), next_(now + period_) {}

    /// How many ticks to run now. After a stall only the last few are made up for.
    int takeDue(double now) {
        // A tick may come a little early, or a monitor of the same rate would beat against it.
        const double due = std::floor((now - next_) / period_ + earliness) + 1;
        if (due < 1) return 0;
        next_ += due * period_;
        return static_cast<int>(std::min(due, mostAtOnce));
    }

    [[nodiscard]] int untilNext(double now) const {
        return static_cast<int>(std::max(0.0, std::ceil(next_ - now)));
    }

private:
    static constexpr double earliness = 0.2;
    static constexpr double mostAtOnce = 4;

    double period_;
    double next_;
};

}  // namespace orvanta
