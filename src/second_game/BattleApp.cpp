/*
 * Describes the second game to its host, and finds its document again on a running stage.
 */
#include "second_game/BattleApp.h"

#include "second_game/BattleRoot.h"

namespace orvanta::battle {

App battleApp(const BattleSettings& settings) {
    return {.title = "Banners & Beasts",
            .stageSize = stageSize,
            .ticksPerSecond = ticksPerSecond,
            .pack = "second_game",
            .icon = "WindowIcon",
            .fonts = {{"GUIFont"}},
            .makeDocument = [settings](Runtime& runtime) {
                // The settings are captured by value, so the document can be made after battleApp
                // has returned.
                return std::make_shared<BattleRoot>(runtime, settings);
            }};
}

BattleRoot& battleDocument(Stage& stage) {
    return dynamic_cast<BattleRoot&>(*stage.children().at(0));
}

}  // namespace orvanta::battle
