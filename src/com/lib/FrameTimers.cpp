/*
 * Keeps timers in a list of reusable slots and fires them in slot order, not in order of due time.
 * Removing or finishing a timer blanks its slot in place, so the other timers keep their indices
 * while fireDue walks the list.
 */
#include "com/lib/FrameTimers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace orvanta {

TimerId FrameTimers::add(double now, double delay, std::function<void()> func, int count) {
    // With a delay of 0 the due time would never move past now, and the loop in fireDue would not
    // end. The negated test also refuses NaN.
    if (count == endless && !(delay > 0)) {
        throw std::invalid_argument("an endless timer needs a positive delay");
    }
    auto place = std::find_if(timerList_.begin(), timerList_.end(),
                              [](const FrameTimer& timer) { return !timer.used; });
    if (place == timerList_.end()) place = timerList_.emplace(place);
    *place = {.id = TimerId{++lastId_},
              .used = true,
              .func = std::move(func),
              .time = now + delay,
              .delay = delay,
              .count = count,
              .endless = count == endless};
    return place->id;
}

void FrameTimers::remove(TimerId id) {
    for (FrameTimer& timer : timerList_) {
        if (timer.id == id) timer = {};
    }
}

void FrameTimers::fireDue(double now) {
    // A call may change the list, so nothing in it is held across one.
    for (std::size_t i = 0; i < timerList_.size(); ++i) {
        const TimerId id = timerList_[i].id;
        const auto unchanged = [&] { return i < timerList_.size() && timerList_[i].id == id; };
        // A timer due at 100 with a delay of 100 fires three times when now is 350, then waits for
        // 400, provided its count lasts.
        while (unchanged() && timerList_[i].due(now)) {
            // The function is copied because a call that removes its own timer, or adds one and
            // makes the vector grow, would otherwise destroy it while it runs.
            const std::function<void()> func = timerList_[i].func;
            if (func) func();
            if (!unchanged()) break;

            FrameTimer& timer = timerList_[i];
            timer.time += timer.delay;
            if (!timer.endless && --timer.count == 0) timer = {};
        }
    }
}

}  // namespace orvanta
