/*
 * Gathers ticks of equal length into one waiting command, which is written out when the length
 * changes or a pointer command follows. Three calls of `tick(40)` and a click at (10.4, 20.6) give
 * `tick 40 3` and then `click 10 21`.
 */
#include "drive/driver/Script.h"

#include <cmath>

namespace orvanta {

void Script::tick(int milliseconds, int count) {
    // Must come before the new length is stored, because the waiting line still needs the old one.
    if (milliseconds != tickLength_) endWaiting();
    tickLength_ = milliseconds;
    ticks_ += count;
    host_.tick(milliseconds, count);
}

Vec2 Script::note(std::string_view command, Vec2 position) {
    const long x = std::lround(position.x);
    const long y = std::lround(position.y);
    endWaiting();
    lines_.append(command).append(" " + std::to_string(x) + " " + std::to_string(y) + "\n");
    return {static_cast<double>(x), static_cast<double>(y)};
}

void Script::endWaiting() {
    lines_ += waitingLine();
    ticks_ = 0;
}

std::string Script::waitingLine() const {
    if (ticks_ == 0) return {};
    return "tick " + std::to_string(tickLength_) + " " + std::to_string(ticks_) + "\n";
}

}  // namespace orvanta
