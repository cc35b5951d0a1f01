#pragma once

#include "runtime/App.h"
#include "shell/settings/Settings.h"

namespace orvanta {

class AppRoot;
class Stage;

/// The railway game, for any host to run.
App railwayApp(const Settings& settings);

/// The document object on the stage of a running `railwayApp`.
AppRoot& railwayDocument(Stage& stage);

}  // namespace orvanta
