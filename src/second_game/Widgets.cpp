/*
 * Turns clips into buttons. Both hover helpers run through one routine that subscribes a pair of
 * pointer listeners under a key made from the button, and removal builds the same key again, so no
 * handle has to be kept.
 */
#include "second_game/Widgets.h"

#include "second_game/Sounds.h"

namespace orvanta::battle {

namespace {

ListenerKey hoverKey(const Clip& button) {
    return {&button, "hover"};
}

void addHover(Clip& button, const std::function<void(bool)>& show) {
    // The button starts uncovered, whatever frame or cover it was left with.
    show(false);
    button.listen(events::pointerOver, hoverKey(button), [show] { show(true); });
    button.listen(events::pointerOut, hoverKey(button), [show] { show(false); });
}

}  // namespace

void onPress(Clip& button, Sounds& sounds, std::function<void()> action) {
    button.setHandCursor(true);
    // The lambda keeps `sounds` by reference, so it must outlive the listener; the action is moved
    // in.
    button.listen(events::pointerDown, [&sounds, action = std::move(action)] {
        sounds.click();
        action();
    });
}

void addHoverFrame(Clip& button) {
    addHover(button, [&button](bool over) { button.gotoAndStop(over ? 2 : 1); });
}

void addHoverCover(Clip& button) {
    addHover(button, [&button](bool over) { button.child("krytie").setVisible(over); });
}

void removeHover(Clip& button) {
    button.unlisten(events::pointerOver, hoverKey(button));
    button.unlisten(events::pointerOut, hoverKey(button));
}

TextField& addLabel(Container& place, FontLibrary& fonts, double size, std::uint32_t colour) {
    // Size 20 gives a box of 100 by 27, which is then moved by (-50, -13.5) to centre it.
    const Vec2 box{size * 5, size * 1.15 + 4};
    auto& label = place.addNew<TextField>(
        fonts,
        TextFieldOptions{.size = box,
                         .format = {.size = size, .color = colour, .align = TextAlign::center}});
    label.setPosition(box * -0.5);
    label.setPointerEnabled(false);
    return label;
}

}  // namespace orvanta::battle
