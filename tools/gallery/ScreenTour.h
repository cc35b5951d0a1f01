#pragma once

#include <functional>
#include <string>

#include "host/headless/HeadlessHost.h"

namespace orvanta {

/// Is shown the app while a screen of that name is up.
using Visitor = std::function<void(const std::string& screen, HeadlessHost& host)>;

/// Goes through every screen, overlay and note of the railway game.
void tourScreens(const Visitor& visit);

}  // namespace orvanta
