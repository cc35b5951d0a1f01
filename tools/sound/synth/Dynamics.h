#pragma once

#include "sound/synth/Statement.h"
#include "sound/synth/Step.h"

namespace orvanta::synth {

// The steps that shape loudness. assets/README.md lists their settings.

Step envelope(Statement& statement);
/// Dies away as a struck thing does.
Step decay(Statement& statement);
Step fade(Statement& statement);
/// Pulses evenly.
Step tremolo(Statement& statement);
/// Wavers at random.
Step flutter(Statement& statement);
/// Squashes the peaks, which makes a sound denser and rougher.
Step drive(Statement& statement);

}  // namespace orvanta::synth
