/*
 * Keeps timers in a list and calls those that are due whenever fireDue runs.
 */
#include "runtime/time/Timers.h"

#include <algorithm>

namespace orvanta {

Subscription Timers::after(std::int64_t milliseconds, std::function<void()> call) {
    return add(milliseconds, 0, std::move(call));
}

Subscription Timers::every(std::int64_t milliseconds, std::function<void()> call) {
    // A period of at least 1 keeps a repeating timer from passing for a one-shot, and from
    // dividing by zero.
    return add(milliseconds, std::max<std::int64_t>(milliseconds, 1), std::move(call));
}

void Timers::fireDue() {
    const std::int64_t now = clock_.milliseconds();
    // By index, because a call may add timers; those wait for the next pass.
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.cancelled || timer.due > now) continue;
        if (timer.period == 0) {
            timer.cancelled = true;
        } else {
            // Whole periods are added: due at 100 with period 50, a pass at 230 moves it to 250.
            timer.due += ((now - timer.due) / timer.period + 1) * timer.period;
        }
        timer.call();
    }
    // Removal waits until the loop is over, so the indices stay valid.
    std::erase_if(timers_, [](const auto& timer) { return timer->cancelled; });
}

Subscription Timers::add(std::int64_t delay, std::int64_t period, std::function<void()> call) {
    auto timer = std::make_shared<Timer>();
    timer->due = clock_.milliseconds() + delay;
    timer->period = period;
    timer->call = std::move(call);
    timers_.push_back(timer);
    return Subscription(timer);
}

}  // namespace orvanta
