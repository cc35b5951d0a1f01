#pragma once

#include <vector>

namespace orvanta {

class DisplayObject;

/// Every object on show inside `root`, bottom to top, each container before its children.
[[nodiscard]] std::vector<DisplayObject*> shownWithin(const DisplayObject& root);

}  // namespace orvanta
