#pragma once

#include "runtime/math/Random.h"
#include "runtime/math/Vec2.h"

namespace orvanta {

/// The range that a random quantity is drawn from, evenly.
struct Spread {
    double least = 0;
    double most = 0;

    double draw(Random& random) const { return least + (most - least) * random.next(); }

    /// One draw for x, then one for y.
    Vec2 drawPoint(Random& random) const {
        const double x = draw(random);
        return {x, draw(random)};
    }
};

}  // namespace orvanta
