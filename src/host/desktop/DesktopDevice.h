/*
 * Tells the runtime about the desktop machine and passes on its wishes to stay awake or exit.
 */
#pragma once

#include "runtime/platform/Device.h"

namespace orvanta {

class DesktopDevice final : public Device {
public:
    [[nodiscard]] std::string architecture() const override;
    [[nodiscard]] std::string language() const override;
    void keepAwake(bool awake) override;
    void exit() override;
};

}  // namespace orvanta
