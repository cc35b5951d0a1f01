/*
 * Draws a base on its clip, where the frame of `walls` doubles as the memory of which team was
 * shown last.
 */
#include "second_game/field/Castle.h"

#include <string>

#include "second_game/Widgets.h"
#include "second_game/field/TeamLook.h"

namespace orvanta::battle {

namespace {

/// The frames before it are the dust.
constexpr int restFrame = 10;

}  // namespace

Castle::Castle(Clip& ul, FontLibrary& fonts)
    : ul_(ul), walls_(ul.child("walls")), stock_(addLabel(ul.child("stock"), fonts, 20, 0xFFFFFF)) {
    ul_.setFrameScript(restFrame, [&ul] { ul.stop(); });
    // Frames 1 to 9 of dust thus last 18 ticks.
    ul_.setTicksPerFrame(2);
}

void Castle::place(const Base& base) {
    ul_.setVisible(true);
    ul_.setPosition(base.pos);
    show(base);
    // Must follow `show`, which may just have started the dust.
    rest();
}

void Castle::show(const Base& base) {
    // Compare before the next line overwrites the old team's frame.
    if (walls_.currentFrame() != frameOfTeam(base.team)) ul_.gotoAndPlay(1);
    walls_.gotoAndStop(frameOfTeam(base.team));
    stock_.setText(std::to_string(base.zasoba));
}

void Castle::rest() {
    ul_.gotoAndStop(restFrame);
}

}  // namespace orvanta::battle
