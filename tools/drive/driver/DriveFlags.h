/*
 * Holds what the command line chose: the headless host's options, which game to run and an
 * optional settings file.
 */
#pragma once

#include <optional>
#include <string>

#include "drive/driver/Arguments.h"
#include "host/headless/HeadlessHost.h"

namespace orvanta {

struct DriveFlags {
    HeadlessOptions host;
    bool secondGame = false;
    std::optional<std::string> settingsFile;

    static DriveFlags parse(Arguments& arguments);
};

}  // namespace orvanta
