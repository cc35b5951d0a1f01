#include "sound/synth/Room.h"

#include <array>
#include <cmath>

namespace orvanta::synth {

namespace {

// In samples. They are primes, so that no two echoes keep falling together.
constexpr std::array<std::size_t, 8> wallDelays{1009, 1123, 1277, 1381, 1499, 1613, 1759, 1907};
constexpr std::array<std::size_t, 4> diffuserDelays{557, 433, 337, 223};

/// Sound thrown to and fro between two walls, a little duller each time.
Samples bounce(const Samples& dry, std::size_t delay, double ringSeconds) {
    constexpr double dulling = 0.35;
    const double feedback = std::pow(decayPerSample(ringSeconds), static_cast<double>(delay));
    Samples echo(dry.size());
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        dulled = std::lerp(dry[i - delay] + echo[i - delay], dulled, dulling);
        echo[i] = feedback * dulled;
    }
    return echo;
}

/// An all-pass filter, which smears single echoes into a wash.
void diffuse(Samples& samples, std::size_t delay) {
    constexpr double feedback = 0.6;
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double delayed = line[i % delay];
        line[i % delay] = samples[i] + feedback * delayed;
        samples[i] = delayed - feedback * line[i % delay];
    }
}

}  // namespace

Samples echoOf(Samples dry, double ringSeconds) {
    dry.resize(dry.size() + toSamples(ringSeconds));
    Samples echo;
    for (const std::size_t delay : wallDelays) mixInto(echo, bounce(dry, delay, ringSeconds));
    for (const std::size_t delay : diffuserDelays) diffuse(echo, delay);
    if (const double strength = rmsOf(echo); strength > 0) amplify(echo, rmsOf(dry) / strength);
    return echo;
}

}  // namespace orvanta::synth
