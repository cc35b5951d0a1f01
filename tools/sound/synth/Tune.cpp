/*
 * Folds each channel's ringing tail back onto its start, then scales all channels by one gain,
 * which keeps their balance.
 */
#include "sound/synth/Tune.h"

#include <algorithm>
#include <stdexcept>

namespace orvanta::synth {

namespace {

// In decibels. The ceiling is the music's share of the headroom; see assets/README.md.
constexpr double tuneLoudness = -31;
constexpr double tuneCeiling = -14.5;

}  // namespace

Channels loopTune(Channels performance, double seconds) {
    const std::size_t length = toSamples(seconds);
    double rms = 0;
    double peak = 0;
    for (Samples& channel : performance) {
        // Checked before foldTail, which divides by the length and would pad a short channel with
        // silence.
        if (length == 0 || channel.size() < length) {
            throw std::runtime_error("the performance does not cover the score");
        }
        foldTail(channel, length);
        rms = std::max(rms, rmsOf(channel));
        peak = std::max(peak, peakOf(channel));
    }
    if (peak == 0) throw std::runtime_error("the performance is silent");

    // The stricter limit wins: an rms of 0.1 allows about 0.28 and a peak of 0.5 about 0.38, so
    // the gain is 0.28.
    const double gain =
        std::min(fromDecibels(tuneLoudness) / rms, fromDecibels(tuneCeiling) / peak);
    for (Samples& channel : performance) amplify(channel, gain);
    return performance;
}

}  // namespace orvanta::synth
