#pragma once

#include <cstdint>

namespace orvanta {

/// The random source (SplitMix64). A seed gives the same numbers on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        state_ += 0x9E3779B97F4A7C15U;
        std::uint64_t bits = state_;
        bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
        bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
        bits ^= bits >> 31U;
        return static_cast<double>(bits >> 11U) * 0x1p-53;
    }

    /// A whole number from 0 to `count` - 1.
    int below(int count) { return static_cast<int>(count * next()); }

private:
    std::uint64_t state_;
};

}  // namespace orvanta
