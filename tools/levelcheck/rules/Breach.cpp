/*
 * Turns a breach into text for a report, with its rule as a number, then its position and problem.
 */
#include "levelcheck/rules/Breach.h"

#include <sstream>

namespace orvanta::levelcheck {

std::string toText(const Breach& breach) {
    std::ostringstream text;
    text << "rule " << static_cast<int>(breach.rule) << " at (" << breach.position.x << ", "
         << breach.position.y << "): " << breach.problem;
    return text.str();
}

}  // namespace orvanta::levelcheck
