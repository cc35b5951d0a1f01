/*
 * Describes the railway game to the runtime, with an AppRoot as its document, and finds that
 * document again on a stage.
 */
#include "shell/RailwayApp.h"

#include "gamecore/GameArea.h"
#include "shell/AppRoot.h"

namespace orvanta {

App railwayApp(const Settings& settings) {
    return {
        .title = "Orvanta",
        .stageSize = {gameWidth, gameHeight},
        .ticksPerSecond = 60,
        .pack = "railway",
        .icon = "WindowIcon",
        .firstScreen = "OpenScreen",
        .fonts = {{"GUIFont", 1.25}, {"Courier", 1}},
        .makeDocument =
            [settings](Runtime& runtime) { return std::make_shared<AppRoot>(runtime, settings); },
    };
}

AppRoot& railwayDocument(Stage& stage) {
    // Relies on the document being the stage's first child; an object of an unrelated type there
    // throws std::bad_cast.
    return dynamic_cast<AppRoot&>(*stage.children().at(0));
}

}  // namespace orvanta
