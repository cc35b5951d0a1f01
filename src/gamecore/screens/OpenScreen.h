#pragma once

#include <array>
#include <cstdint>

#include "gamecore/screens/ButtonMotion.h"
#include "gamecore/screens/CurveData.h"
#include "gamecore/screens/Screen.h"

namespace orvanta {

/// The first screen: a rubber and two pencils slide in and are its menu.
class OpenScreen final : public Screen {
public:
    OpenScreen(const ScreenContext& context, const CurveData& curves);

    void enterFrame(double dt) override { updateMotions(dt); }

private:
    enum class MotionId : std::uint8_t { start, instructions, moreGames };

    [[nodiscard]] ButtonMotion& getButtonMotion(MotionId id) {
        return buttonMotions_.at(static_cast<std::size_t>(id));
    }
    void addButton(std::string_view name, MotionId id, Action action);
    void updateMotions(double dt);

    std::array<ButtonMotion, 3> buttonMotions_;
};

}  // namespace orvanta
