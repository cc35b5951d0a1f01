/*
 * Covers the game area with a dark shade and a centred line of text, and makes the whole of it a
 * target for the pointer.
 */
#include "gamecore/screens/FocusLostSheet.h"

#include "gamecore/GameArea.h"
#include "gamecore/PostitText.h"
#include "runtime/display/Shape.h"

namespace orvanta {

namespace {

constexpr Colour shade{0x000000, 0.8};
constexpr double textY = 200;

}  // namespace

FocusLostSheet::FocusLostSheet(FontLibrary& fonts) {
    const WidgetOptions style{.font = guiFont,
                              .color = 0xDDDDDD,
                              .size = 30,
                              .align = TextAlign::center,
                              .margin = {30},
                              .multiLine = true};
    // Added before the text, so that the text lies on top of the shade.
    addNew<Shape>().fillRect(gameArea, shade);
    addChild(GWidget::echo(fonts, "CLICK HERE TO CONTINUE", style, gameWidth)).setY(textY);
    // Set to the full area, so the sheet catches a click anywhere on it and not just on the words.
    setHitArea(gameArea);
    setHandCursor(true);
}

}  // namespace orvanta
