/*
 * Hands the arguments after the program's own name to `runCommandLine`, with a callback that
 * builds the railway app from the settings and runs it on the desktop.
 */
#include <iostream>

#include "host/desktop/DesktopHost.h"
#include "shell/RailwayApp.h"
#include "shell/settings/CommandLine.h"

int main(int argc, char** argv) {
    using namespace orvanta;
    const Program program{
        .name = "orvanta",
        .summary = "A railway traffic puzzle: lead every train off the map without a crash.",
        .run = [](const Settings& settings) { return runDesktop(railwayApp(settings)); },
    };
    return runCommandLine(program, {argv + 1, argv + argc}, std::cout, std::cerr);
}
