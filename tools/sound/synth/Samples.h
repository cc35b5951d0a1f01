#pragma once

#include <cstddef>
#include <vector>

namespace orvanta::synth {

constexpr int sampleRate = 44100;

/// One channel of sound, with full scale at 1.
using Samples = std::vector<double>;
/// Channels of equal length.
using Channels = std::vector<Samples>;

std::size_t toSamples(double seconds);
double toSeconds(std::size_t samples);
double fromDecibels(double decibels);
/// The factor a sample that makes a sound fall by 60 dB in `seconds`.
double decayPerSample(double seconds);

double peakOf(const Samples& samples);
double rmsOf(const Samples& samples);

void amplify(Samples& samples, double gain);
/// Scales `samples` so that they peak at `decibels`. Silence stays silent.
void normalise(Samples& samples, double decibels);
/// Adds `part` to `mix` from the sample `start` on. The mix grows to hold it.
void mixInto(Samples& mix, const Samples& part, std::size_t start = 0);
/// Fades both ends by the sine law, under which two overlapping noises keep an even loudness.
void fadeEnds(Samples& samples, double inSeconds, double outSeconds);
/// Cuts `samples` to `length` and adds what rang on beyond it to the start, where it would be heard
/// if the sound were played again and again. The result loops without a seam.
void foldTail(Samples& samples, std::size_t length);

}  // namespace orvanta::synth
