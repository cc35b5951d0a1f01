#pragma once

#include "runtime/App.h"
#include "runtime/render/Bitmap.h"

namespace orvanta {

/// Every picture of the app's pack on one sheet, each in a cell of its own above its name.
[[nodiscard]] Bitmap contactSheet(const App& app);

}  // namespace orvanta
