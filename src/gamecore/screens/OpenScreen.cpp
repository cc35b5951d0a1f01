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
      buttonMotions_{{{child("rubberStart"),
                       child("shadowRubberStart"),
                       curves.rubberStart,
                       {.wait = 0.7, .duration = 0.2},
                       rubberLean},
                      {child("pencilInstructions"),
                       child("shadowPencilInstructions"),
                       curves.pencilInstructions,
                       {.wait = 0.2, .duration = 0.4},
                       pencilLean},
                      {child("pencilMoreGames"),
                       child("shadowPencilMoreGames"),
                       curves.pencilMoreGames,
                       {.wait = 0.3, .duration = 0.4},
                       pencilLean}}} {
    buildGUI(*this, context, Panel::Kind::soundOnly);
    addButton("startButton", MotionId::start, [this] { flow().showSelectLevelScreen(); });
    addButton("instructionsButton", MotionId::instructions,
              [this] { flow().showInstructionsScreen(); });
    addButton("moreGamesButton", MotionId::moreGames,
              [&context] { context.services.loadMyself(); });
    onPress(child("rateBtn"), [&context] { context.services.goCom(); });
    child("background").gotoAndStop(2);
}

void OpenScreen::updateMotions(double dt) {
    for (ButtonMotion& motion : buttonMotions_) motion.update(dt);
}

void OpenScreen::addButton(std::string_view name, MotionId id, Action action) {
    ButtonMotion& motion = getButtonMotion(id);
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
