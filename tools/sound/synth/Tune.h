#pragma once

#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// Makes a performance of a score that lasts `seconds` into a seamless loop of just that length, at
/// the loudness that all tunes share.
Channels loopTune(Channels performance, double seconds);

}  // namespace orvanta::synth
