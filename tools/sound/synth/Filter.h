#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// A two-pole state-variable filter, a form that stays stable however fast it is swept.
class Filter {
public:
    /// The band has a gain of 1 at its centre.
    struct Outputs {
        double low;
        double band;
        double high;
    };

    /// The quality that gives the flattest low-pass and high-pass.
    static constexpr double flat = std::numbers::sqrt2 / 2;

    Outputs next(double input, double hertz, double quality) {
        const double g = std::tan(std::numbers::pi * std::clamp(hertz / sampleRate, 0.0, 0.49));
        const double damping = 1 / quality;
        const double band = (bandState_ + g * (input - lowState_)) / (1 + g * (g + damping));
        const double low = lowState_ + g * band;
        bandState_ = 2 * band - bandState_;
        lowState_ = 2 * low - lowState_;
        return {.low = low, .band = damping * band, .high = input - damping * band - low};
    }

private:
    double bandState_ = 0;
    double lowState_ = 0;
};

}  // namespace orvanta::synth
