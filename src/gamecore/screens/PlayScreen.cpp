#include "gamecore/screens/PlayScreen.h"

namespace orvanta {

namespace {

constexpr Vec2 blurSize{8, 8};

}  // namespace

PlayScreen::PlayScreen(const ScreenContext& context, const LevelRun& level, const GFrame& frame)
    : map_(addChild(level.map().layers.blurHolder)),
      panel_(addNew<PlayPanel>(context, level, frame)) {
    setName("playScreen");
    setPosition(-Common::backgroundOffset);
    panel_.setPosition(Common::backgroundOffset);
}

void PlayScreen::blurPlayScreen(bool on) {
    map_.setBlur(on ? std::optional(blurSize) : std::nullopt);
}

}  // namespace orvanta
