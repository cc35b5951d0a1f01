/*
 * Builds the steps that add sound to a take: oscillators, noise, a single blow and scattered
 * clicks. Each reads its settings when it is built and returns a closure that adds to the samples,
 * so several sources can sound in one layer. All but the blow draw from the take's shared dice, so
 * changing the order or number of draws changes every random sound that follows.
 */
#include "sound/synth/Sources.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/synth/Drift.h"

namespace orvanta::synth {

namespace {

using std::numbers::pi;

/// A wave's value at `phase`, which runs from 0 to 1 by `stride` a sample.
using Wave = double (*)(double phase, double stride);

double sine(double phase, double /*stride*/) {
    return std::sin(2 * pi * phase);
}

/// Rounds off an upward jump of 2 at phase 0, which would otherwise alias.
double softenJump(double phase, double stride) {
    // Within one sample of the wrap the curve runs from 0 up to 1, jumps to -1 and returns to 0.
    // Elsewhere it adds nothing.
    if (phase < stride) return -std::pow(1 - phase / stride, 2);
    if (phase > 1 - stride) return std::pow(1 - (1 - phase) / stride, 2);
    return 0;
}

double saw(double phase, double stride) {
    // The saw drops by 2 at the wrap, the opposite of the jump above, so the correction is
    // subtracted. Either side of the wrap then meets at 0: 1 - 1 before it and -1 + 1 after.
    return 2 * phase - 1 - softenJump(phase, stride);
}

double square(double phase, double stride) {
    // The slopes of two saws half a cycle apart cancel, leaving -1 in the first half and 1 in the
    // second. At phase 0.25 that is -0.5 - 0.5.
    return saw(phase, stride) - saw(std::fmod(phase + 0.5, 1), stride);
}

/// The change in airflow through vocal folds, which open gently, snap shut and then rest.
double glottal(double phase, double stride) {
    constexpr double openShare = 0.6;
    // Negative for the first 0.4 of the cycle, the rest, then rising from 0 to 1.
    const double opening = (phase - (1 - openShare)) / openShare;
    // Rises to 1/3, crosses 0 at two thirds of the opening and ends at -1. The wrap back to 0 is
    // an upward jump of 1, half of what softenJump rounds, hence the halving below.
    const double flow = opening > 0 ? opening * (2 - 3 * opening) : 0;
    return flow + softenJump(phase, stride) / 2;
}

Wave readWave(Statement& statement) {
    const std::string name = statement.word("wave", "sine");
    if (name == "sine") return sine;
    if (name == "saw") return saw;
    if (name == "square") return square;
    if (name == "glottal") return glottal;
    statement.fail("unknown wave '" + name + "'");
}

}  // namespace

Step tone(Statement& statement) {
    constexpr double jitterRate = 35;
    const Wave wave = readWave(statement);
    const Curve pitch = statement.curve("pitch");
    const Curve gain = statement.curve("gain", 1);
    const Curve jitter = statement.curve("jitter", 0);
    const Curve vibrato = statement.curve("vibrato", 0);
    const Curve vibratoRate = statement.curve("rate", 6);
    const std::vector<double> chord = statement.list("chord", 1);
    return [=](Take& take) {
        for (const double ratio : chord) {
            // Each note of the chord has its own drift and a random starting phase, so the notes
            // do not move in step.
            Drift drift(take.dice);
            double phase = take.dice.unit();
            double vibratoPhase = 0;
            for (std::size_t i = 0; i < take.samples.size(); ++i) {
                const double time = toSeconds(i);
                // Jitter and vibrato are shares of the pitch: a vibrato of 0.02 sways it by 2
                // percent either way.
                const double bend = 1 + jitter.at(time) * drift.next(jitterRate) +
                                    vibrato.at(time) * std::sin(2 * pi * vibratoPhase);
                const double stride = pitch.at(time) * ratio * take.transpose * bend / sampleRate;
                take.samples[i] += gain.at(time) * wave(phase, stride);
                // Adding up strides, instead of multiplying time by pitch, keeps the wave unbroken
                // while the pitch moves. At 441 Hz the stride is 0.01, a cycle of 100 samples.
                phase = std::fmod(phase + stride, 1);
                vibratoPhase += vibratoRate.at(time) / sampleRate;
            }
        }
    };
}

Step noise(Statement& statement) {
    return [gain = statement.curve("gain", 1)](Take& take) {
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            take.samples[i] += gain.at(toSeconds(i)) * take.dice.swing();
        }
    };
}

Step tap(Statement& statement) {
    return [width = statement.positive("width")](Take& take) {
        // One hump from 0 to 1 and back, cut off if the take is shorter. A width of 0.01 seconds
        // fills 441 samples.
        const std::size_t count = std::min(toSamples(width), take.samples.size());
        for (std::size_t i = 0; i < count; ++i) {
            take.samples[i] += std::pow(std::sin(pi * toSeconds(i) / width), 2);
        }
    };
}

Step crackle(Statement& statement) {
    const Curve rate = statement.curve("rate");
    const Curve gain = statement.curve("gain", 1);
    return [=](Take& take) {
        for (std::size_t i = 0; i < take.samples.size(); ++i) {
            const double time = toSeconds(i);
            // The chance of a click in this sample: a rate of 441 sets the bar at 0.01. A click
            // draws from the dice again, so the rate also shifts later draws.
            if (take.dice.unit() >= rate.at(time) / sampleRate) continue;
            // Cubed, so that there are many faint clicks to each loud one.
            take.samples[i] += gain.at(time) * std::pow(take.dice.swing(), 3);
        }
    };
}

}  // namespace orvanta::synth
