#pragma once

#include <cstdint>

namespace orvanta {

/// Real time. It neither wraps nor steps back.
class Clock {
public:
    virtual ~Clock() = default;

    /// Since some moment at or before the start of the app.
    [[nodiscard]] virtual std::int64_t milliseconds() const = 0;
};

}  // namespace orvanta
