/*
 * Parses recipe texts, renders them to samples and measures the result by cycles, peaks and jumps
 * instead of comparing it with stored sound. Most tests go through renderText and then cut out a
 * span with between, whose times are in seconds. Mistakes are checked on the parser alone, since
 * they must carry a line number.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "sound/synth/Render.h"

namespace orvanta::synth {
namespace {

Samples renderText(const std::string& text) {
    return render(parseRecipe(text));
}

// The sample at the end time is left out but must exist, as at() checks it; an end equal to the
// length of the sound throws.
Samples between(const Samples& samples, double from, double to) {
    return {&samples.at(toSamples(from)), &samples.at(toSamples(to))};
}

// Counts the steps from below zero to zero or above. A sample of exactly 0 belongs to the upper
// side, so -1, 0, 1, -1, 1 gives 2 and no crossing counts twice.
int cyclesIn(const Samples& samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) ++cycles;
    }
    return cycles;
}

TEST(Recipe, MistakesAreReportedWithTheirLine) {
    const std::string start = "sound length=1 peak=-6  # a comment\n\nlayer\n";
    const struct {
        std::string text;
        int line;
        const char* message;
    } cases[] = {
        {"layer", 1, "starts with 'sound'"},
        {"sound length=0 peak=-6", 1, "'length' must be above 0"},
        {"sound length=1 peak=3", 1, "would clip"},
        {"sound length=1 peak=-6", 1, "no layer"},
        {"sound length=1 peak=-6\nnoise", 2, "needs a 'layer'"},
        {start + "hum", 4, "unknown step 'hum'"},
        {start + "tone", 4, "needs 'pitch'"},
        {start + "noise gian=2", 4, "has no 'gian'"},
        {start + "noise gain=2x", 4, "'2x' is no number"},
        {start + "noise gain=0:1,0:2", 4, "must rise"},
        {start + "layer at=-1", 4, "must not be negative"},
        {start + "modes freq=100,200 ring=1 gain=1,1", 4, "equally long"},
    };
    for (const auto& [text, line, message] : cases) {
        SCOPED_TRACE(text);
        try {
            parseRecipe(text);
            ADD_FAILURE() << "accepted";
        } catch (const RecipeError& error) {
            EXPECT_EQ(error.line(), line);
            EXPECT_THAT(error.what(), testing::HasSubstr(message));
        }
    }
    // A filter with no source before it. renderText both parses and renders, so the error may come
    // from either.
    EXPECT_THROW(renderText(start + "lowpass freq=500"), std::runtime_error);
}

TEST(Recipe, StepsSoundAtTheirTransposedPitch) {
    for (const std::string steps : {
             "tone pitch=300",
             "tone pitch=0:200,1:400",
             "tone wave=glottal pitch=300\nlowpass freq=300 q=8",
             "tap width=0.0002\nmodes freq=300 ring=2 gain=1",
             "noise\nbandpass freq=300 q=50\nbandpass freq=300 q=50",
         }) {
        const Samples sound = renderText("sound length=1 peak=-6\nlayer transpose=2\n" + steps);
        // Half a second with 300 cycles is 600 Hz, the written 300 doubled by transpose=2. The
        // glide runs from 250 to 350 within this span, which averages 300 if it is linear in time.
        // The filters must be transposed as well, or the noise would stay at 300 Hz.
        EXPECT_NEAR(cyclesIn(between(sound, 0.25, 0.75)), 300, 4) << steps;
    }
}

TEST(Recipe, TakesKeepTheirTimesAndLevels) {
    const Samples sound = renderText(R"(sound length=1 peak=-6
        layer at=0.1,0.4 length=0.1 fall=12
          tone pitch=1000
          fade in=0.02
        layer at=0.7 length=0.1 level=-3
          tone pitch=1000 gain=50
          fade in=0.02)");
    EXPECT_EQ(sound.size(), toSamples(1));
    EXPECT_EQ(peakOf(between(sound, 0, 0.1)), 0);
    EXPECT_NEAR(peakOf(between(sound, 0.1, 0.2)), fromDecibels(-6), 0.005);
    // The second take is 12 dB below the first: -6 - 12 = -18.
    EXPECT_NEAR(peakOf(between(sound, 0.4, 0.5)), fromDecibels(-18), 0.005);
    // The level counts from the peak, -6 - 3 = -9, and the gain of 50 has no effect on it.
    EXPECT_NEAR(peakOf(between(sound, 0.7, 0.8)), fromDecibels(-9), 0.005);
}

TEST(Recipe, OnlyTheSeedChangesTheSound) {
    const std::string layer = "\nlayer scatter=5 spread=0.1 length=0.05 detune=1\ncrackle rate=900";
    const Samples sound = renderText("sound length=0.2 peak=-6 seed=4" + layer);
    // Equality is exact, sample by sample, so the random choices must depend on the seed alone.
    EXPECT_EQ(sound, renderText("sound length=0.2 peak=-6 seed=4" + layer));
    EXPECT_NE(sound, renderText("sound length=0.2 peak=-6 seed=5" + layer));
}

TEST(Recipe, ALoopCarriesItsOverhangAcrossTheSeam) {
    Samples sound = renderText(R"(loop length=1 peak=0 room=0.3
        layer at=0.8 length=0.4
          tone pitch=203
          fade in=0.1 out=0.1)");
    // Fatal on failure, because the rotation below steps half a second into the samples.
    ASSERT_EQ(sound.size(), toSamples(1));
    // The layer runs to 1.2 s, so 0.2 s of it wrap to the start. Turning by half a second brings
    // the seam to 0.5 s, where neighbours on both sides can be compared.
    std::rotate(sound.begin(), sound.begin() + sampleRate / 2, sound.end());

    const Samples seam = between(sound, 0.49, 0.51);
    // Without this, a silent seam would pass the check for jumps.
    EXPECT_GT(peakOf(seam), 0.3);
    // A full-scale sine of this pitch moves by at most 0.029 a sample.
    const auto jumps = [](double from, double to) { return std::abs(to - from) > 0.03; };
    EXPECT_EQ(std::adjacent_find(seam.begin(), seam.end(), jumps), seam.end());
}

}  // namespace
}  // namespace orvanta::synth
