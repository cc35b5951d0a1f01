#pragma once

#include <functional>

#include "sound/synth/Dice.h"
#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// One sounding of a layer, as it passes from step to step.
struct Take {
    Samples samples;
    /// The factor on every frequency in this take.
    double transpose;
    Dice& dice;
};

/// One line of a layer: it adds sound to a take, or changes the sound that is there.
using Step = std::function<void(Take&)>;

}  // namespace orvanta::synth
