#pragma once

#include "drive/driver/Arguments.h"
#include "host/headless/HeadlessHost.h"

namespace orvanta {

struct DriveFlags {
    HeadlessOptions host;
    bool secondGame = false;

    static DriveFlags parse(Arguments& arguments);
};

}  // namespace orvanta
