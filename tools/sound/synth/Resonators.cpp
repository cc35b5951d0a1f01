/*
 * Builds the steps that filter or ring the sound already in a take. Each function reads its
 * settings from the statement at once, so mistakes surface when the step is built, and returns a
 * closure holding copies of them that reworks the samples on every take. Frequencies are
 * multiplied by the take's transpose, and filter state starts afresh in each call, so nothing
 * rings over from one take into the next.
 */
#include "sound/synth/Resonators.h"

#include <array>
#include <complex>
#include <numbers>

#include "sound/synth/Filter.h"

namespace orvanta::synth {

namespace {

// The pointer to member picks which output of the filter replaces the sample, so lowpass, bandpass
// and highpass can share one loop.
Step sweptFilter(Statement& statement, double Filter::Outputs::*output) {
    const Curve frequency = statement.curve("freq");
    const double quality = statement.positive("q", Filter::flat);
    return [=](Take& take) {
        Filter filter;
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            const double hertz = frequency.at(toSeconds(i)) * take.transpose;
            take.samples[i] = filter.next(take.samples[i], hertz, quality).*output;
        }
    };
}

}  // namespace

Step lowpass(Statement& statement) {
    return sweptFilter(statement, &Filter::Outputs::low);
}

Step bandpass(Statement& statement) {
    return sweptFilter(statement, &Filter::Outputs::band);
}

Step highpass(Statement& statement) {
    return sweptFilter(statement, &Filter::Outputs::high);
}

Step formants(Statement& statement) {
    const std::array centres{statement.curve("f1"), statement.curve("f2"), statement.curve("f3")};
    const double quality = statement.positive("q", 5);
    return [=](Take& take) {
        // Resonant low-passes in series give each formant its natural strength unasked.
        for (const Curve& centre : centres) {
            // Each formant needs a filter state of its own. The loop writes back into the samples,
            // so the second filter hears the output of the first.
            Filter filter;
            for (std::size_t i = 0; i < take.samples.size(); ++i) {
                const double hertz = centre.at(toSeconds(i)) * take.transpose;
                take.samples[i] = filter.next(take.samples[i], hertz, quality).low;
            }
        }
    };
}

Step modes(Statement& statement) {
    const std::vector<double> frequencies = statement.list("freq");
    const std::vector<double> rings = statement.list("ring");
    const std::vector<double> gains = statement.list("gain");
    // The closure reads all three lists with the same index, so a shorter one would be read past
    // its end.
    if (rings.size() != frequencies.size() || gains.size() != frequencies.size()) {
        statement.fail("'freq', 'ring' and 'gain' must be equally long");
    }
    return [=](Take& take) {
        Samples ringing(take.samples.size());
        for (std::size_t mode = 0; mode < frequencies.size(); ++mode) {
            // Cycles per sample: 441 Hz at a transpose of 1 gives 0.01.
            const double turn = frequencies[mode] * take.transpose / sampleRate;
            if (turn >= 0.5) continue;  // Too high to hear, and it would alias.
            // Multiplying by the pole turns the state by one sample's angle and shrinks it to fall
            // 60 dB in the ring time. A ring of 0 gives a factor of 0, which leaves the mode
            // silent.
            const std::complex<double> pole =
                std::polar(decayPerSample(rings[mode]), 2 * std::numbers::pi * turn);
            std::complex<double> state;
            for (std::size_t i = 0; i < ringing.size(); ++i) {
                state = state * pole + take.samples[i];
                // The imaginary part starts at 0 after a blow, so the mode enters as a sine
                // without a click.
                ringing[i] += gains[mode] * state.imag();
            }
        }
        // Every mode must hear the unringing input, so the sum is gathered apart and replaces it
        // only here.
        take.samples = std::move(ringing);
    };
}

}  // namespace orvanta::synth
