#pragma once

#include <cstdint>

#include "gamecore/screens/Screen.h"

namespace orvanta {

/// The controls that every full screen carries in its corner.
class Panel : public Screen {
public:
    /// Each has the buttons of the one before it.
    enum class Kind : std::uint8_t { soundOnly, withExit, play };

    Panel(const ScreenContext& context, Kind kind);

    /// The pause button shows what a press is going to do.
    void showPaused(bool paused);
    void showStatusPostits(bool shown);

private:
    void switchSound();
    void showSoundState();
};

/// Lays the panel over a menu.
inline void buildGUI(Screen& screenLayer, const ScreenContext& context, Panel::Kind kind) {
    screenLayer.addNew<Panel>(context, kind);
}

}  // namespace orvanta
