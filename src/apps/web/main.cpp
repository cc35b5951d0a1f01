/*
 * Runs the railway app in the web host, with default settings when none are handed in.
 */
#include "host/web/RunWeb.h"
#include "shell/RailwayApp.h"

int main() {
    using namespace orvanta;
    runWeb([](const std::optional<std::string>& settings) {
        return railwayApp(settings ? parseSettings(*settings) : Settings{});
    });
}
