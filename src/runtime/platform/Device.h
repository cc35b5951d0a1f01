#pragma once

#include <string>

namespace orvanta {

/// The phone, tablet or computer that the app runs on.
class Device {
public:
    virtual ~Device() = default;

    /// "ARM" or "x86".
    [[nodiscard]] virtual std::string architecture() const = 0;
    /// A language tag such as "en-GB" or "zh-CN".
    [[nodiscard]] virtual std::string language() const = 0;
    virtual void keepAwake(bool awake) = 0;
    /// Ends the app once the current event has been handled.
    virtual void exit() = 0;
};

}  // namespace orvanta
