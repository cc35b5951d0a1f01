#pragma once

#include <cstdint>
#include <random>

namespace orvanta::synth {

/// Seeded chance. It does its own conversion, since the standard distributions differ between
/// libraries.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// From 0 up to, but short of, 1.
    double unit() { return static_cast<double>(generator_()) / 0x1p32; }
    /// From -1 up to, but short of, 1.
    double swing() { return 2 * unit() - 1; }

private:
    std::mt19937 generator_;
};

}  // namespace orvanta::synth
