#pragma once

#include <string_view>

namespace orvanta::synth {

/// How long the score in a MIDI file lasts. It must keep one tempo, and is taken to end on an
/// eighth note, since abc2midi ends every track a few ticks late.
double scoreSeconds(std::string_view midi);

}  // namespace orvanta::synth
