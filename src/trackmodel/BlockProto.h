#pragma once

#include <string>
#include <vector>

#include "runtime/math/Rect.h"

namespace orvanta {

struct BlockPoint {
    double x = 0;
    double y = 0;
    std::vector<int> indices;  ///< Its neighbours within the block.
};

/// A piece of track about its own origin: a small graph of points.
struct BlockProto {
    /// Two neighbouring points, `a` < `b`.
    struct Line {
        int a = 0;
        int b = 0;
    };

    std::string name;
    std::string clip;  ///< The name of its picture.
    std::vector<BlockPoint> pnts;
    std::vector<int> connectpnts;  ///< The points that may join other blocks, ascending.
    std::vector<Line> lines;       ///< Every segment: those of the curves first, in chain order.
    bool boundscale = false;       ///< A straight along x, whose box has no height.
    Rect bound;
    Rect showBound;
};

}  // namespace orvanta
