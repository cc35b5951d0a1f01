#pragma once

#include <span>

namespace orvanta {

/// Keeps a sum of loud sounds within full scale by turning it down for a moment, where clipping
/// would crackle. Quiet passages go through untouched.
class Limiter {
public:
    explicit Limiter(int sampleRate);

    /// Works on interleaved stereo samples.
    void apply(std::span<float> samples);

private:
    float recoveryStep_;
    float gain_ = 1;
};

}  // namespace orvanta
