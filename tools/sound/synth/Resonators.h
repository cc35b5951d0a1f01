#pragma once

#include "sound/synth/Statement.h"
#include "sound/synth/Step.h"

namespace orvanta::synth {

// The steps that colour a sound. assets/README.md lists their settings.

Step lowpass(Statement& statement);
Step bandpass(Statement& statement);
Step highpass(Statement& statement);
/// The three resonances of a throat and mouth, which make a vowel.
Step formants(Statement& statement);
/// The ringing of a solid body, as frequencies that each die away in their own time.
Step modes(Statement& statement);

}  // namespace orvanta::synth
