/*
 * Reads a recipe's text, one statement a line, into a Recipe. The first statement that isn't blank
 * is the heading; after it, each `layer` opens a new layer, and any other verb adds a step to the
 * latest one. The step readers return finished functions, so the layers hold what is to be run
 * rather than text. Mistakes are reported with the number of their line.
 */
#include "sound/synth/Recipe.h"

#include <map>
#include <optional>
#include <sstream>

#include "sound/synth/Dynamics.h"
#include "sound/synth/Resonators.h"
#include "sound/synth/Sources.h"

namespace orvanta::synth {

namespace {

Recipe readHeading(Statement& statement) {
    if (statement.verb() != "sound" && statement.verb() != "loop") {
        statement.fail("a recipe starts with 'sound' or 'loop'");
    }
    Recipe recipe{.length = statement.positive("length"),
                  .peak = statement.number("peak"),
                  .loops = statement.verb() == "loop",
                  .seed = static_cast<std::uint32_t>(statement.nonNegative("seed", 1)),
                  .room = statement.nonNegative("room", 0),
                  .roomRing = statement.positive("ring", 0.5)};
    // A length above 0 can still come to no samples at all.
    if (toSamples(recipe.length) == 0) statement.fail("'length' is shorter than a sample");
    if (recipe.peak > 0) statement.fail("a 'peak' above 0 would clip");
    return recipe;
}

Layer readLayer(Statement& statement, double soundLength) {
    // Without settings, a layer is a single take at 0 s, as long as the whole sound, which is why
    // the heading must be read first. The cast drops fractions, so a `scatter` of 0.5 becomes 0
    // and turns scattering off.
    return {.starts = statement.list("at", 0),
            .scatter = static_cast<int>(statement.nonNegative("scatter", 0)),
            .spread = statement.nonNegative("spread", 0),
            .length = statement.positive("length", soundLength),
            .level = statement.number("level", 0),
            .fall = statement.number("fall", 0),
            .transposes = statement.list("transpose", 1),
            .detune = statement.nonNegative("detune", 0)};
}

Step readStep(Statement& statement) {
    // Maps each verb to the function that reads its settings; a new step needs an entry here to be
    // known to recipes.
    static const std::map<std::string, Step (*)(Statement&)> readers{
        {"tone", tone},         {"noise", noise},       {"tap", tap},
        {"crackle", crackle},   {"lowpass", lowpass},   {"bandpass", bandpass},
        {"highpass", highpass}, {"formants", formants}, {"modes", modes},
        {"envelope", envelope}, {"decay", decay},       {"fade", fade},
        {"tremolo", tremolo},   {"flutter", flutter},   {"drive", drive},
    };
    const auto reader = readers.find(statement.verb());
    // This relies on fail() not returning, since the next line would otherwise use the end of the
    // map.
    if (reader == readers.end()) statement.fail("unknown step '" + statement.verb() + "'");
    return reader->second(statement);
}

}  // namespace

Recipe parseRecipe(const std::string& text) {
    std::optional<Recipe> recipe;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank lines too, so the number matches the line in the file, starting from 1.
        Statement statement(++number, line);
        if (statement.verb().empty()) continue;
        // Only the first statement can be a heading: a second `sound` below a layer ends up in
        // readStep, which doesn't know it.
        if (!recipe) {
            recipe = readHeading(statement);
        } else if (statement.verb() == "layer") {
            recipe->layers.push_back(readLayer(statement, recipe->length));
        } else if (recipe->layers.empty()) {
            statement.fail("'" + statement.verb() + "' needs a 'layer' above it");
        } else {
            // The order of the lines matters, since a take passes through the steps in the order
            // they are stored.
            recipe->layers.back().steps.push_back(readStep(statement));
        }
        // Comes last, once the reader above has asked for the settings it knows.
        statement.finish();
    }
    // Catches both an empty text and a heading on its own; the number is then that of the last
    // line read, or 0 if there was none.
    if (!recipe || recipe->layers.empty()) throw RecipeError(number, "the recipe has no layer");
    return *recipe;
}

}  // namespace orvanta::synth
