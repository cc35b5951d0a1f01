#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace orvanta {

/// Names one timer. It is never given out twice, so removing a timer that has ended is harmless.
enum class TimerId : std::uint64_t {};

/// The timers of a frame loop, on game time in milliseconds. Their functions may add and remove
/// timers, their own included.
class FrameTimers {
public:
    static constexpr int endless = 0;

    /// Takes the first free place in the firing order. Throws `std::invalid_argument` for an
    /// endless timer whose delay is not positive.
    TimerId add(double now, double delay, std::function<void()> func, int count);
    void remove(TimerId id);
    void clear() { timerList_.clear(); }

    /// Fires each timer once for every due time that has passed.
    void fireDue(double now);

private:
    struct FrameTimer {
        TimerId id{};
        bool used = false;
        std::function<void()> func;
        double time = 0;
        double delay = 0;
        int count = 0;
        bool endless = false;

        [[nodiscard]] bool due(double now) const {
            return used && (endless || count > 0) && now >= time;
        }
    };

    std::vector<FrameTimer> timerList_;
    std::uint64_t lastId_ = 0;
};

}  // namespace orvanta
