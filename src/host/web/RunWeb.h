#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/App.h"

namespace orvanta {

/// Makes the app, given the text of the settings file beside the page if there is one.
using AppMaker = std::function<App(const std::optional<std::string>& settings)>;

/// Hands the running app to the page, and returns. Whatever stops it, now or later, is shown to the
/// player as a message.
void runWeb(const AppMaker& makeApp);

}  // namespace orvanta
