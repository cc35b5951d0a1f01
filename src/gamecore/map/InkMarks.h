#pragma once

#include <cstdint>
#include <vector>

#include "com/lib/GFrame.h"
#include "runtime/assets/PictureLibrary.h"
#include "runtime/math/Random.h"

namespace orvanta {

enum class InkEffect : std::uint8_t { crash, cowHit };

/// The blots that accidents leave on the map for the rest of the run.
class InkMarks {
public:
    InkMarks(Container& inkEffectLayer, PictureLibrary& pictures, const GFrame& frame,
             Random& random)
        : layer_(inkEffectLayer), pictures_(pictures), frame_(frame), random_(random) {}

    /// Makes a mark, unless one was made close by a moment ago.
    void playEffect(InkEffect effect, Vec2 point);
    void resetEffects();

private:
    struct GfxEffect {
        double start = 0;
        Vec2 pnt;
    };

    Container& layer_;
    PictureLibrary& pictures_;
    const GFrame& frame_;
    Random& random_;
    std::vector<GfxEffect> gfxEffects_;
};

}  // namespace orvanta
