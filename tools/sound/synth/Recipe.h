#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/synth/Statement.h"
#include "sound/synth/Step.h"

namespace orvanta::synth {

/// One ingredient of a sound: a chain of steps, sounded once or many times.
struct Layer {
    /// When the takes start, in seconds.
    std::vector<double> starts;
    /// If above 0, each start stands for this many takes, strewn over the `spread` seconds after
    /// it.
    int scatter = 0;
    double spread = 0;
    double length = 0;
    /// The peak of a take, in decibels against the other layers.
    double level = 0;
    /// How many decibels quieter the last take is than the first.
    double fall = 0;
    /// The takes' transpositions in turn, as factors.
    std::vector<double> transposes;
    /// How many octaves a take may be out of tune, up or down.
    double detune = 0;
    std::vector<Step> steps;
};

/// How to make one sound. assets/README.md describes the text it is read from.
struct Recipe {
    double length = 0;
    /// In decibels against full scale.
    double peak = 0;
    bool loops = false;
    std::uint32_t seed = 0;
    /// The strength of the room's echo against the dry sound, and the seconds it rings.
    double room = 0;
    double roomRing = 0;
    std::vector<Layer> layers;
};

/// Throws a RecipeError at the first mistake.
Recipe parseRecipe(const std::string& text);

}  // namespace orvanta::synth
