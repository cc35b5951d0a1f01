#pragma once

#include <span>

#include "host/headless/HeadlessHost.h"

namespace orvanta {

struct DriveFlags {
    HeadlessOptions host;
    bool secondGame = false;
    bool help = false;

    /// Takes the arguments after the program's name. Throws `UsageError`.
    static DriveFlags parse(std::span<char*> arguments);
};

}  // namespace orvanta
