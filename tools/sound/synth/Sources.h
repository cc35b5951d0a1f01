#pragma once

#include "sound/synth/Statement.h"
#include "sound/synth/Step.h"

namespace orvanta::synth {

// The steps that add sound. assets/README.md lists their settings.

/// An oscillator, or a chord of them.
Step tone(Statement& statement);
/// White noise.
Step noise(Statement& statement);
/// One blow at the start. The wider it is, the softer the mallet.
Step tap(Statement& statement);
/// Tiny clicks at random moments: grit, splinters, the tooth of paper.
Step crackle(Statement& statement);

}  // namespace orvanta::synth
