#pragma once

#include "gamecore/screens/PlayPanel.h"

namespace orvanta {

/// The map with the panel above it. Its coordinates are the map's.
class PlayScreen final : public Container {
public:
    PlayScreen(const ScreenContext& context, const LevelRun& level, const GFrame& frame);

    [[nodiscard]] PlayPanel& panel() const { return panel_; }
    /// Blurs the map, but not the panel.
    void blurPlayScreen(bool on);

private:
    Container& map_;
    PlayPanel& panel_;
};

}  // namespace orvanta
