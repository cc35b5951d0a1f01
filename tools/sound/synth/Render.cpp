#include "sound/synth/Render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sound/synth/Filter.h"
#include "sound/synth/Room.h"

namespace orvanta::synth {

namespace {

// In seconds: just enough that a sound cut off while it rings does not click.
constexpr double takeFadeOut = 0.004;
constexpr double soundFadeOut = 0.03;

std::vector<double> startsOf(const Layer& layer, Dice& dice) {
    if (layer.scatter == 0) return layer.starts;
    std::vector<double> starts;
    for (const double start : layer.starts) {
        // One take to each equal slot: pure chance would leave clumps and holes.
        for (int slot = 0; slot < layer.scatter; ++slot) {
            starts.push_back(start + layer.spread * (slot + dice.unit()) / layer.scatter);
        }
    }
    return starts;
}

Samples renderLayer(const Layer& layer, Dice& dice) {
    const std::vector<double> starts = startsOf(layer, dice);
    const double fallPerTake = layer.fall / std::max(1.0, static_cast<double>(starts.size()) - 1);
    Samples mix;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const double mistuning = std::exp2(layer.detune * dice.swing());
        Take take{.samples = Samples(toSamples(layer.length)),
                  .transpose = layer.transposes[i % layer.transposes.size()] * mistuning,
                  .dice = dice};
        for (const Step& step : layer.steps) step(take);
        fadeEnds(take.samples, 0, takeFadeOut);
        normalise(take.samples, layer.level - fallPerTake * static_cast<double>(i));
        mixInto(mix, take.samples, toSamples(starts[i]));
    }
    return mix;
}

/// Takes out what no small speaker plays, since it would only use up headroom.
void removeRumble(Samples& samples) {
    constexpr double lowestHertz = 40;
    Filter filter;
    for (double& sample : samples) sample = filter.next(sample, lowestHertz, Filter::flat).high;
}

}  // namespace

Samples render(const Recipe& recipe) {
    Samples mix;
    for (std::uint32_t i = 0; i < recipe.layers.size(); ++i) {
        // Each layer has its own dice, so that work on one leaves the others as they were.
        Dice dice(recipe.seed * 1000 + i);
        const Samples layer = renderLayer(recipe.layers[i], dice);
        if (!(rmsOf(layer) > 0)) {
            throw std::runtime_error("layer " + std::to_string(i + 1) + " makes no sound");
        }
        mixInto(mix, layer);
    }
    if (recipe.room > 0) {
        Samples echo = echoOf(mix, recipe.roomRing);
        amplify(echo, recipe.room);
        mixInto(mix, echo);
    }
    removeRumble(mix);

    if (recipe.loops) {
        foldTail(mix, toSamples(recipe.length));
    } else {
        mix.resize(toSamples(recipe.length));
        fadeEnds(mix, 0, soundFadeOut);
    }
    normalise(mix, recipe.peak);
    return mix;
}

}  // namespace orvanta::synth
