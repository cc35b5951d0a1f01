/*
 * Holds the arithmetic on plain sample buffers that the steps and the mixing share: conversions
 * between seconds, samples and decibels, measures of level, and edits made in place. The
 * conversions all rest on `sampleRate`, and gains are factors on amplitude, so -20 dB is 0.1.
 */
#include "sound/synth/Samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace orvanta::synth {

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

// For 1 second, each of 44100 samples falls by 60 / 44100 dB, which multiplies up to 0.001.
double decayPerSample(double seconds) {
    return fromDecibels(-60 / (seconds * sampleRate));
}

double peakOf(const Samples& samples) {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double rmsOf(const Samples& samples) {
    if (samples.empty()) return 0;
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

void amplify(Samples& samples, double gain) {
    for (double& sample : samples) sample *= gain;
}

void normalise(Samples& samples, double decibels) {
    const double peak = peakOf(samples);
    if (peak > 0) amplify(samples, fromDecibels(decibels) / peak);
}

void mixInto(Samples& mix, const Samples& part, std::size_t start) {
    // The mix never shrinks, and a gap before `start` is filled with silence.
    mix.resize(std::max(mix.size(), start + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i];
}

void fadeEnds(Samples& samples, double inSeconds, double outSeconds) {
    const auto fadeFrom = [&samples](auto sample, double seconds) {
        // A fade of 0 seconds counts no samples, so the division by `seconds` below is not
        // reached.
        const std::size_t count = std::min(toSamples(seconds), samples.size());
        for (std::size_t i = 0; i < count; ++i, ++sample) {
            *sample *= std::sin(std::numbers::pi / 2 * toSeconds(i) / seconds);
        }
    };
    fadeFrom(samples.begin(), inSeconds);
    // Walking backwards from the end turns the same rising curve into a fade-out.
    fadeFrom(samples.rbegin(), outSeconds);
}

void foldTail(Samples& samples, std::size_t length) {
    // With a length of 4, samples 4 and 8 both land on 0, so a tail longer than the loop wraps
    // repeatedly.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

}  // namespace orvanta::synth
