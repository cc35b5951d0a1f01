#pragma once

#include "sound/synth/Recipe.h"
#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// The sound a recipe describes, the same on every run. Throws if a layer makes no sound.
Samples render(const Recipe& recipe);

}  // namespace orvanta::synth
