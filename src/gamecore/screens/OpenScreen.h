#pragma once

#include "gamecore/screens/ButtonMotion.h"
#include "gamecore/screens/CurveData.h"
#include "gamecore/screens/Screen.h"

namespace orvanta {

/// The first screen: a rubber and two pencils slide in and are its menu.
class OpenScreen final : public Screen {
public:
    OpenScreen(const ScreenContext& context, const CurveData& curves);

    void enterFrame(double dt) override;

private:
    void addButton(std::string_view name, ButtonMotion& motion, Action action);

    ButtonMotion start_;
    ButtonMotion instructions_;
    ButtonMotion moreGames_;
};

}  // namespace orvanta
