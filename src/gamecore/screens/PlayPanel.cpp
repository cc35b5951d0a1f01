#include "gamecore/screens/PlayPanel.h"

#include "com/lib/GString.h"
#include "gamecore/PostitText.h"

namespace orvanta {

namespace {

/// For developers: shows the frame rate and the number of smoke puffs.
constexpr bool showFps = false;

constexpr std::uint32_t black = 0;
constexpr int statusSize = 14;

std::string twoDigits(int number) {
    return GString::prefill(std::to_string(number), "0", 2);
}

}  // namespace

PlayPanel::PlayPanel(const ScreenContext& context, const LevelRun& level, const GFrame& frame)
    : Panel(context, Kind::play),
      level_(level),
      frame_(frame),
      levelWidget_(printStatus("levelPostit", black)),
      clearedWidget_(printStatus("clearedPostit", black)),
      clicksWidget_(printStatus("clicksPostit", guiFontColor)),
      spdWidget_(printStatus("spdPostit", guiFontColor)) {
    if constexpr (showFps) {
        const WidgetOptions readout{.font = "Courier", .color = 0xFFFFFF, .margin = {0}};
        addChild(fpsWidget_.emplace(context.fonts, readout).print());
    }
}

GWidget PlayPanel::printStatus(std::string_view postit, std::uint32_t color) {
    WidgetOptions options = guiLine(statusSize);
    options.color = color;
    GWidget widget(context().fonts, options);
    addStretched(child(postit).child("statusText"), widget.print());
    return widget;
}

void PlayPanel::updateGUI() {
    const GameState& game = context().game;
    levelWidget_.updateText(level_.getLevelName());
    clearedWidget_.updateText("train " + twoDigits(game.clearedCount) + "/" +
                              twoDigits(level_.record().totalTrains));
    clicksWidget_.updateText(std::to_string(game.clickCount) + " clicks");
    spdWidget_.updateText(game.levelSpeed ? getTrainSpeedText(*game.levelSpeed) : "");
    showStatusPostits(true);
    if (fpsWidget_) {
        fpsWidget_->updateText(frame_.getFPS() + " " + std::to_string(level_.map().smoke.count()));
    }
}

}  // namespace orvanta
