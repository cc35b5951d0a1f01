/*
 * Hands the arguments after the program's own name to `runCommandLine`. The callback `run` narrows
 * the settings to the second game's share, builds the battle app from that and runs it on the
 * desktop.
 */
#include <iostream>

#include "apps/second_game/BattleSettingsOf.h"
#include "host/desktop/DesktopHost.h"
#include "second_game/BattleApp.h"
#include "shell/settings/CommandLine.h"

namespace orvanta {
namespace {

int run(const Settings& settings) {
    return runDesktop(battle::battleApp(battleSettingsOf(settings)));
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    const Program program{
        .name = "second-game",
        .summary = "A battle of castles: drag from yours to send troops, and take every enemy's.",
        .run = run,
    };
    return runCommandLine(program, {argv + 1, argv + argc}, std::cout, std::cerr);
}
