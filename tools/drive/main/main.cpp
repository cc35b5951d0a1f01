/*
 * Runs one of the two games in a headless host and lets a `Driver` play it from standard input,
 * with replies on standard output. `toolMain` deals with `--help` and turns exceptions into exit
 * codes, while `drive` parses the flags, builds the host and adds the chosen game's reports.
 */
#include <iostream>

#include "apps/second_game/BattleSettingsOf.h"
#include "drive/driver/DriveFlags.h"
#include "drive/driver/Driver.h"
#include "drive/driver/ToolMain.h"
#include "drive/main/BattleReports.h"
#include "drive/main/RailwayReports.h"
#include "second_game/BattleApp.h"
#include "shell/AppRoot.h"
#include "shell/RailwayApp.h"
#include "shell/settings/CommandLine.h"

namespace orvanta {
namespace {

constexpr const char* usage =
    "Usage: orvanta-drive [--seed N] [--second-game] [--size WxH] [--store DIR] [--settings FILE]\n"
    "Runs the app without a window, by commands from standard input; see docs/tools.md.\n";

int drive(Arguments& arguments) {
    const DriveFlags flags = DriveFlags::parse(arguments);
    const Settings settings =
        flags.settingsFile ? readSettingsFile(*flags.settingsFile) : Settings{};
    HeadlessHost host(
        flags.secondGame ? battle::battleApp(battleSettingsOf(settings)) : railwayApp(settings),
        flags.host);
    // Declared after the host, and so destroyed before it: the driver and its reports hold
    // references into the host and its stage.
    Driver driver(host);
    if (flags.secondGame) {
        // Both games call their report `state`, so only the running one's reports are added.
        addBattleReports(driver, battle::battleDocument(host.stage()));
    } else {
        addRailwayReports(driver, railwayDocument(host.stage()).game());
    }
    driver.run(std::cin, std::cout);
    return 0;
}

}  // namespace
}  // namespace orvanta

int main(int argc, char** argv) {
    using namespace orvanta;
    // Skips the program's name, since `Arguments` expects only what follows it.
    return toolMain("orvanta-drive", usage, {argv + 1, argv + argc}, drive);
}
