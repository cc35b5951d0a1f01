#include <gtest/gtest.h>

#include "support/PlayedGame.h"
#include "support/Shell.h"

namespace orvanta {

namespace {

/// Not the stage's proportions, so that clicks have to go through the stretch.
constexpr int windowWidth = 600;
constexpr int windowHeight = 360;

/// Plays without a window to find the controls, and writes the same moves down for a real one.
class Rehearsal {
public:
    void press(std::string_view control) {
        const Vec2 place = played_.placeOf(control);
        played_.host.click(place);
        script_ << "click " << std::lround(place.x * windowWidth / 720) << ' '
                << std::lround(place.y * windowHeight / 560) << '\n';
    }

    void escape() {
        played_.escape();
        script_ << "key Escape\n";
    }

    /// Long enough for anything to slide in, also on a busy machine.
    void settle() {
        played_.wait(2);
        script_ << "sleep 2\n";
    }

    void awaitLog(std::string_view text) { script_ << "await " << text << '\n'; }
    void expectPicture() { script_ << "look\n"; }
    [[nodiscard]] std::string script() const { return script_.str(); }

private:
    PlayedGame played_;
    std::ostringstream script_;
};

TEST(Window, RealClicksAndKeysRunPauseAndLeaveALevel) {
    constexpr std::string_view levelLoaded = "showADFullAd 0";
    Rehearsal moves;
    moves.awaitLog("gameScale");
    moves.settle();
    moves.expectPicture();
    moves.press("rateBtn");
    moves.awaitLog("goCom");
    moves.settle();
    moves.press("startButton");
    moves.press("level01");
    moves.awaitLog(levelLoaded);

    // Escape pauses only a level that runs, and only the pause leads on to the selection.
    moves.press("spd4Button");
    moves.escape();
    moves.settle();
    moves.press("selectLevelButton");
    moves.press("level02");
    moves.awaitLog(levelLoaded);

    const ScratchFolder screen;
    std::ostringstream command;
    command << "xvfb-run --auto-servernum -s '-screen 0 1280x1024x24 -fbdir "
            << screen.path.string() << "' sh '" WINDOW_SCRIPT "' '" ORVANTA_PROGRAM "' "
            << windowWidth << ' ' << windowHeight << ' ' << screen.path / "Xvfb_screen0";
    EXPECT_NO_THROW(pipeThrough(command.str(), moves.script()));
}

}  // namespace

}  // namespace orvanta
