/*
 * Builds the steps that change a take's loudness over time. Each function reads its settings
 * straight away, so mistakes surface while the recipe is parsed, and returns a lambda that keeps
 * them by value. The lambda works on the samples in place, and its running state starts afresh
 * with each take.
 */
#include "sound/synth/Dynamics.h"

#include <cmath>
#include <numbers>

#include "sound/synth/Drift.h"

namespace orvanta::synth {

Step envelope(Statement& statement) {
    return [gain = statement.curve("gain")](Take& take) {
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            take.samples[i] *= gain.at(toSeconds(i));
        }
    };
}

Step decay(Statement& statement) {
    return [factor = decayPerSample(statement.positive("ring"))](Take& take) {
        // The first sample keeps its full level, and each later one is quieter by the same factor.
        double gain = 1;
        for (double& sample : take.samples) {
            sample *= gain;
            gain *= factor;
        }
    };
}

Step fade(Statement& statement) {
    const double in = statement.nonNegative("in", 0);
    const double out = statement.nonNegative("out", 0);
    return [=](Take& take) { fadeEnds(take.samples, in, out); };
}

Step tremolo(Statement& statement) {
    const Curve rate = statement.curve("rate");
    const Curve depth = statement.curve("depth", 1);
    return [=](Take& take) {
        double phase = 0;
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            const double time = toSeconds(i);
            // The gain swings between 1 - depth and 1, once for each whole phase, and starts at
            // its lowest: with a depth of 0.6 it is 0.4 at phase 0 and 1 at phase 0.5.
            take.samples[i] *= 1 - depth.at(time) * std::pow(std::cos(std::numbers::pi * phase), 2);
            // Adding up the phase keeps the pulse free of jumps when the rate changes.
            phase += rate.at(time) / sampleRate;
        }
    };
}

Step flutter(Statement& statement) {
    const Curve rate = statement.curve("rate");
    const Curve depth = statement.curve("depth", 1);
    return [=](Take& take) {
        Drift drift(take.dice);
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            const double time = toSeconds(i);
            // Brings the drift from -1..1 to 0..1: at a depth of 0.6, a drift of 0 gives a gain of
            // 0.7.
            take.samples[i] *= 1 - depth.at(time) * (1 + drift.next(rate.at(time))) / 2;
        }
    };
}

Step drive(Statement& statement) {
    return [amount = statement.positive("amount")](Take& take) {
        // Brings the peak to a fixed level first, so that `amount` bends loud and quiet takes
        // alike.
        normalise(take.samples, 0);
        for (double& sample : take.samples) sample = std::tanh(amount * sample);
    };
}

}  // namespace orvanta::synth
