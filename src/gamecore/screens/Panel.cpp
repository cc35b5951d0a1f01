#include "gamecore/screens/Panel.h"

namespace orvanta {

Panel::Panel(const ScreenContext& context, Kind kind) : Screen(context, "GUI") {
    for (const char* name : {"restart", "pause", "menuButton"})
        child(name).setVisible(kind == Kind::play);
    child("exitButton").setVisible(kind != Kind::soundOnly);
    showStatusPostits(false);
    showSoundState();
    showPaused(false);

    Clip& sfxButton = child("soundSwitch").child("sfxButton");
    sfxButton.setHandCursor(true);
    sfxButton.listen(events::pointerDown, [this] { switchSound(); });

    const auto togglePause = [&pause = context.pause] { pause.pauseGame(!pause.isPaused()); };
    onMenuPress(child("pause").child("pauseButton"), togglePause);
    onMenuPress(child("menuButton"), togglePause);
    onMenuPress(child("exitButton"), [this] { flow().showOpenScreen(); });
    onPress(
        child("restart").child("restartButton"), [this] { flow().restartLevel(); },
        [&context] {
            return context.flow.gameScreen() == GameScreen::play && !context.game.menuDisabled;
        });
}

void Panel::showPaused(bool paused) {
    child("pause").child("pauseButton").gotoAndStop(paused ? "play" : "pause");
}

void Panel::showStatusPostits(bool shown) {
    for (const char* name : {"levelPostit", "clearedPostit", "clicksPostit", "spdPostit"}) {
        child(name).setVisible(shown);
    }
}

void Panel::switchSound() {
    GameSound& sound = context().sound;
    sound.setEnabled(!sound.enabled());
    showSoundState();
    if (sound.enabled()) sound.click();
}

void Panel::showSoundState() {
    child("soundSwitch")
        .child("sfxButton")
        .gotoAndStop(context().sound.enabled() ? "enabled" : "disabled");
}

}  // namespace orvanta
