#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/events/Subscription.h"
#include "runtime/platform/Clock.h"

namespace orvanta {

/// Timers on real time. They fire between frames, for as long as their subscription is kept.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    [[nodiscard]] Subscription after(std::int64_t milliseconds, std::function<void()> call);
    /// Keeps its rhythm when it is a little late, but fires only once for periods that it missed.
    [[nodiscard]] Subscription every(std::int64_t milliseconds, std::function<void()> call);

    void fireDue();

private:
    struct Timer : Cancellable {
        std::int64_t due = 0;
        /// 0 for a one-shot timer.
        std::int64_t period = 0;
        std::function<void()> call;
    };

    Subscription add(std::int64_t delay, std::int64_t period, std::function<void()> call);

    const Clock& clock_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace orvanta
