#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

struct ContextMenuItem {
    std::string caption;
    std::function<void()> choose;
    bool separatorAbove = false;
};

/// What the second mouse button offers.
struct ContextMenu {
    /// The runtime's own items to zoom in and out, which come first.
    bool zoom = true;
    std::vector<ContextMenuItem> items;
};

}  // namespace orvanta
