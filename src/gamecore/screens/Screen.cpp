#include "gamecore/screens/Screen.h"

#include <utility>

namespace orvanta {

Screen::Screen(const ScreenContext& context, std::string_view asset) : context_(context) {
    context.pictures.fill(*this, asset);
}

void Screen::onPress(DisplayObject& button, Action action, std::function<bool()> allowed) const {
    button.setHandCursor(true);
    button.listen(events::pointerDown,
                  [this, action = std::move(action), allowed = std::move(allowed)] {
                      if (allowed && !allowed()) return;
                      context_.sound.click();
                      action();
                  });
}

void Screen::onMenuPress(DisplayObject& button, Action action) const {
    onPress(button, std::move(action), [this] { return !context_.game.menuDisabled; });
}

}  // namespace orvanta
