#pragma once

#include <cmath>
#include <numbers>

#include "sound/synth/Dice.h"
#include "sound/synth/Samples.h"

namespace orvanta::synth {

/// A value that wanders smoothly between -1 and 1: the unsteadiness of a breath, a hand or the
/// wind.
class Drift {
public:
    explicit Drift(Dice& dice) : dice_(dice), from_(dice.swing()), to_(dice.swing()) {}

    /// Moves on by one sample, picking a new goal `rate` times a second.
    double next(double rate) {
        progress_ += rate / sampleRate;
        if (progress_ >= 1) {
            progress_ = 0;
            from_ = to_;
            to_ = dice_.swing();
        }
        return std::lerp(from_, to_, (1 - std::cos(std::numbers::pi * progress_)) / 2);
    }

private:
    Dice& dice_;
    double from_;
    double to_;
    double progress_ = 0;
};

}  // namespace orvanta::synth
