#pragma once

#include "runtime/App.h"

namespace orvanta {

/// A scene with one of everything that the runtime can draw, to be judged by eye.
App testCardApp();

}  // namespace orvanta
