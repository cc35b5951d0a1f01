#include <cctype>
#include <iostream>

#include "host/desktop/DesktopHost.h"
#include "second_game/BattleApp.h"
#include "shell/settings/CommandLine.h"

namespace orvanta {
namespace {

/// The key code of a letter or a digit is its capital's character code.
std::optional<int> keyCodeOf(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return std::toupper(static_cast<unsigned char>(key.front()));
}

int run(const Settings& settings) {
    return runDesktop(battle::battleApp({
        .moreUrl = settings.moreUrl,
        .rateUrl = settings.rateUrl,
        .firstPortal = {settings.firstPortalCaption, settings.firstPortalHomePage},
        .secondPortal = {settings.secondPortalCaption, settings.secondPortalHomePage},
        .portalGamePage = settings.portalGamePage,
        .trackingId = settings.trackingId,
        .cheatKey = keyCodeOf(settings.cheatKey),
    }));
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
