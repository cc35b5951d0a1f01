#pragma once

#include "gamecore/screens/Overlay.h"

namespace orvanta {

/// The ending, after the last level.
class CongratScreen final : public Overlay {
public:
    explicit CongratScreen(const ScreenContext& context);

private:
    void printTall(std::string_view place, std::string_view text, int width);
};

}  // namespace orvanta
