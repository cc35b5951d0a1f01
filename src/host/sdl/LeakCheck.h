#pragma once

namespace orvanta {

/// Under the leak checker, keeps every library that is loaded now from being unloaded. The
/// graphics driver holds its allocations in its own globals, and once it is unloaded at the end
/// the checker would take them for leaks. In other builds it does nothing.
void keepLibrariesForLeakCheck();

}  // namespace orvanta
