#pragma once

#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// The echo of `dry` in a room that rings for `ringSeconds`. It is that much longer than `dry`, and
/// carries the same energy.
Samples echoOf(Samples dry, double ringSeconds);

}  // namespace orvanta::synth
