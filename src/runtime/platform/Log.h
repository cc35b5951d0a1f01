#pragma once

#include <string_view>

namespace orvanta {

/// The debug log, which the player never sees.
class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view line) = 0;
};

}  // namespace orvanta
