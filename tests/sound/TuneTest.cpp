/*
 * Builds tiny MIDI files and short sample lists by hand, then checks the length of a score and the
 * folding and loudness of a loop.
 */
#include <gtest/gtest.h>

#include "sound/synth/Midi.h"
#include "sound/synth/Tune.h"
#include "sound/synth/Wav.h"

namespace orvanta::synth {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes inside the literals. Only the last of the four length bytes is
// filled in, so a track must stay below 256 bytes.
std::string midiOf(const std::vector<std::string>& tracks) {
    std::string file = "MThd\0\0\0\6\0\1\0\2\x01\xE0"s;  // 480 ticks a quarter note
    for (const std::string& track : tracks) {
        file += "MTrk\0\0\0"s + static_cast<char>(track.size()) + track;
    }
    return file;
}

TEST(Tune, AScoreLastsAsLongAsItsLongestTrack) {
    // The tempo is 0x07A120 = 500000 microseconds a quarter note.
    const std::string halfSecondBeat = "\0\xFF\x51\3\x07\xA1\x20"s;
    // A program change, a note of 1440 ticks ended under running status, and an end 26 ticks late.
    const std::string threeBeats = "\0\xC0\5\0\x90\x3C\x50\x8B\x20\x3C\0\x1A\xFF\x2F\0"s;
    const std::string midi = midiOf({threeBeats, halfSecondBeat});
    // The delay 8B 20 is 11 * 128 + 32 = 1440 ticks, or 3 beats of 0.5 s. Counting the 26 late
    // ticks would give about 1.527.
    EXPECT_EQ(scoreSeconds(midi), 1.5);

    const std::string otherTempo = "\0\xFF\x51\3\x06\0\0"s;
    EXPECT_THROW(scoreSeconds(midiOf({halfSecondBeat + otherTempo})), std::runtime_error);
    // The last track now promises one byte more than the file holds.
    EXPECT_THROW(scoreSeconds(midi.substr(0, midi.size() - 1)), std::runtime_error);
}

TEST(Tune, TheTailIsFoldedOntoTheStartAndBothChannelsGetOneGain) {
    const Channels performance = decodeWav(encodeWav({{1, 1, 1, 1, 0.5}, {0, -2, 0, 0, 0}}));
    const Channels loop = loopTune(performance, toSeconds(4));

    // This sample was 1 before, so it now equals the gain. The fifth sample is folded onto the
    // first: 1 + 0.5 = 1.5.
    const double gain = loop.at(0).at(1);
    EXPECT_EQ(loop, (Channels{{1.5 * gain, gain, gain, gain}, {0, -2 * gain, 0, 0}}));
    EXPECT_NEAR(rmsOf(loop[0]), fromDecibels(-31), 1e-9);
    EXPECT_THROW(loopTune(performance, toSeconds(6)), std::runtime_error);
}

TEST(Tune, ASpikyTuneStaysUnderTheCeiling) {
    Samples spike(sampleRate);
    spike[100] = -0.01;
    // Raising so sparse a signal to -31 dB RMS would lift its one spike far beyond full scale, so
    // the peak limit decides. The spike is negative, so the peak must go by magnitude.
    EXPECT_NEAR(peakOf(loopTune({spike}, 1).front()), fromDecibels(-14.5), 1e-9);
}

}  // namespace
}  // namespace orvanta::synth
