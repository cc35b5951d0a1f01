#pragma once

#include <string>
#include <string_view>

#include "sound/synth/Samples.h"

namespace orvanta::synth {

// WAV files of 32-bit floats at `sampleRate`, the one kind that the bake passes between its tools.

std::string encodeWav(const Channels& channels);
/// Throws on any other kind of file.
Channels decodeWav(std::string_view bytes);

}  // namespace orvanta::synth
