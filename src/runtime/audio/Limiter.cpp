#include "runtime/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

constexpr float knee = 0.85F;
constexpr float headroom = 1 - knee;
/// Slow against the lowest tone, so that the gain does not follow the wave itself.
constexpr float recoveryPerSecond = 2;

/// Leaves the knee without a bend and never quite reaches full scale.
float softened(float peak) {
    const float excess = peak - knee;
    return knee + headroom * excess / (headroom + excess);
}

}  // namespace

Limiter::Limiter(int sampleRate)
    : recoveryStep_(recoveryPerSecond / static_cast<float>(sampleRate)) {}

void Limiter::apply(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        if (peak <= knee && gain_ == 1) continue;
        gain_ = std::min(gain_ + recoveryStep_, peak > knee ? softened(peak) / peak : 1);
        samples[i] *= gain_;
        samples[i + 1] *= gain_;
    }
}

}  // namespace orvanta
