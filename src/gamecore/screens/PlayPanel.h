#pragma once

#include <optional>

#include "com/lib/GWidget.h"
#include "gamecore/LevelRun.h"
#include "gamecore/screens/Panel.h"

namespace orvanta {

/// The play screen's panel, with the four post-its that tell how the run stands.
class PlayPanel final : public Panel {
public:
    PlayPanel(const ScreenContext& context, const LevelRun& level, const GFrame& frame);

    void updateGUI();

private:
    GWidget printStatus(std::string_view postit, std::uint32_t color);

    const LevelRun& level_;
    const GFrame& frame_;
    GWidget levelWidget_;
    GWidget clearedWidget_;
    GWidget clicksWidget_;
    GWidget spdWidget_;
    std::optional<GWidget> fpsWidget_;
};

}  // namespace orvanta
