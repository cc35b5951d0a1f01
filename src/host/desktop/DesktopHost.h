#pragma once

#include "runtime/App.h"

namespace orvanta {

/// Plays the app in a window until that is closed, and gives the program's exit code. Whatever
/// stops it is told in one line on the standard error stream.
int runDesktop(const App& app);

}  // namespace orvanta
