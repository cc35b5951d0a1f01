#include "gamecore/screens/OpenScreen.h"

#include <utility>

#include "gamecore/screens/Panel.h"

namespace orvanta {

namespace {

constexpr double rubberLean = 0.5;
constexpr double pencilLean = 1;

}  // namespace

OpenScreen::OpenScreen(const ScreenContext& context, const CurveData& curves)
    : Screen(context, "OpenScreen"),
      start_(child("rubberStart"), child("shadowRubberStart"), curves.rubberStart,
             {.wait = 0.7, .duration = 0.2}, rubberLean),
      instructions_(child("pencilInstructions"), child("shadowPencilInstructions"),
                    curves.pencilInstructions, {.wait = 0.2, .duration = 0.4}, pencilLean),
      moreGames_(child("pencilMoreGames"), child("shadowPencilMoreGames"), curves.pencilMoreGames,
                 {.wait = 0.3, .duration = 0.4}, pencilLean) {
    addNew<Panel>(context, Panel::Kind::soundOnly);
    addButton("startButton", start_, [this] { flow().showSelectLevelScreen(); });
    addButton("instructionsButton", instructions_, [this] { flow().showInstructionsScreen(); });
    addButton("moreGamesButton", moreGames_, [&context] { context.services.loadMyself(); });
    onPress(child("rateBtn"), [&context] { context.services.goCom(); });
    child("background").gotoAndStop(2);
}

void OpenScreen::enterFrame(double dt) {
    for (ButtonMotion* motion : {&start_, &instructions_, &moreGames_}) motion->update(dt);
}

void OpenScreen::addButton(std::string_view name, ButtonMotion& motion, Action action) {
    Clip& button = child(name);
    onPress(button, std::move(action), [&motion] { return motion.finished(); });
    button.listen(events::pointerOver, [this, &motion](const PointerEvent& pointer) {
        if (motion.finished()) context().sound.playSfx(Sfx::mouseOver);
        motion.lift(pointer);
    });
    button.listen(events::pointerMove,
                  [&motion](const PointerEvent& pointer) { motion.lift(pointer); });
    button.listen(events::pointerOut, [&motion] { motion.drop(); });
}

}  // namespace orvanta
