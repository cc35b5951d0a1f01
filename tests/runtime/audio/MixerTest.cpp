/*
 * Plays known tones through a Mixer and compares what it renders with the tone itself, frame by
 * frame. Tests put encoded files into `assets`, start them by name and pull the sound with
 * render(), so time is counted in rendered frames. Volume changes fade in over some frames, which
 * is why tests render settleFrames before they compare again. Comparing across loops works because
 * the tone runs on unbroken from a file's last frame to its first.
 */
#include "runtime/audio/Mixer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "support/FakePlatform.h"
#include "support/Tone.h"

namespace orvanta {
namespace {

using Samples = std::vector<float>;

constexpr int channels = 32;
constexpr int settleFrames = 400;
/// What the lossy coding may change.
constexpr double codingError = 0.03;
/// The tone's steepest slope, with some room. A click is a far greater step.
constexpr double smoothStep = 0.04;

class MixerTest : public testing::Test {
public:
    MixerTest() {
        add("Short", Tone{}.ogg());
        mixer.setOutputConnected(true);
    }

    void add(const std::string& name, const std::string& file) {
        assets.files["pack/sounds/" + name + ".ogg"] = file;
    }

    // The buffer is filled with 1, so samples the mixer fails to write show up as noise and not as
    // silence.
    Samples render(int frames) {
        Samples samples(2 * static_cast<std::size_t>(frames), 1);
        mixer.render(samples);
        return samples;
    }

    // Stands before the mixer, which is built with it and must find files that tests add later.
    FakeAssets assets;
    Mixer mixer{assets, "pack"};
};

double peak(const Samples& samples) {
    double highest = 0;
    for (const float sample : samples) highest = std::max<double>(highest, std::abs(sample));
    return highest;
}

/// How far the samples stray from the tone, taken from that frame on.
double deviation(Samples samples, int firstFrame, double leftGain, double rightGain) {
    for (int i = 0; i < std::ssize(samples); ++i) {
        // Samples alternate left and right, so i / 2 is the frame.
        samples[i] -= Tone::at(firstFrame + i / 2) * (i % 2 == 0 ? leftGain : rightGain);
    }
    return peak(samples);
}

double greatestStep(Samples samples) {
    // Two samples on is the next frame of the same side, still unchanged because the loop runs
    // forwards. The last frame has no successor and is cut off, so the input needs at least one
    // frame.
    for (std::size_t i = 0; i + 2 < samples.size(); ++i) samples[i] -= samples[i + 2];
    samples.resize(samples.size() - 2);
    return peak(samples);
}

TEST_F(MixerTest, OnlyLoopsThatAreStillWantedStartWhenTheirFileArrives) {
    assets.downloading = true;
    // A plain sound that has not arrived is given up, whereas a loop waits and can already be
    // stopped or set in volume.
    EXPECT_EQ(mixer.play("Short"), nullptr);
    mixer.play("Short", {.loops = 3})->stop();
    const auto music = mixer.play("Short", {.loops = 3});
    music->setVolume(0.5);
    mixer.startArrived();
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(peak(render(100)), 0);

    assets.downloading = false;
    mixer.startArrived();
    EXPECT_LT(deviation(render(1000), 0, 0.5, 0.5), codingError);
    music->stop();
    render(settleFrames);
    EXPECT_EQ(peak(render(100)), 0);
}

TEST_F(MixerTest, LoopsWithoutAGapAndEndsOnTheExactFrame) {
    add("Stereo", Tone{.frames = 5000, .channels = 2}.ogg());
    struct Case {
        const char* sound;
        int frames;
        double rightGain;
    };
    for (const Case& c : {Case{"Short", 1000, 1}, Case{"Stereo", 5000, -1}}) {
        SCOPED_TRACE(c.sound);
        const auto channel = mixer.play(c.sound, {.loops = 3});
        // One frame short of the end: the channel must still be playing, sound in the next frame
        // and be over right after it.
        EXPECT_LT(deviation(render(3 * c.frames - 1), 0, 1, c.rightGain), codingError);
        EXPECT_TRUE(channel->playing());
        EXPECT_GT(peak(render(1)), 0.4);
        EXPECT_FALSE(channel->playing());
        EXPECT_EQ(peak(render(100)), 0);
    }
}

TEST_F(MixerTest, StartsAtAnOffsetAndMultipliesTheVolumes) {
    add("Long", Tone{.frames = 4 * Mixer::sampleRate}.ogg());
    mixer.setGlobalVolume(0.5);
    const auto channel = mixer.play("Long", {.startMilliseconds = 3010, .volume = 0.8});
    render(settleFrames);
    // 3010 milliseconds are 301 / 100 seconds. The frames rendered from here reach exactly to the
    // end of the sound.
    constexpr int frame = Mixer::sampleRate * 301 / 100 + settleFrames;
    EXPECT_LT(deviation(render(4 * Mixer::sampleRate - frame), frame, 0.4, 0.4), codingError);
    EXPECT_FALSE(channel->playing());

    // A start far past the end, and past what an integer can hold, gives a channel that is over
    // without a sound.
    const auto late = mixer.play("Short", {.startMilliseconds = 1e300});
    EXPECT_EQ(peak(render(100)), 0);
    EXPECT_FALSE(late->playing());
}

TEST_F(MixerTest, AMutedSoundRunsOnAndComesBackWhereItHasGot) {
    add("Long", Tone{.frames = 3 * Mixer::sampleRate}.ogg());
    const auto channel = mixer.play("Long", {.loops = 100});
    int frame = 0;
    for (const int silence : {1, 37, 2011, 50021, 72013, 131999, 400009}) {
        channel->setVolume(0);
        render(settleFrames);
        EXPECT_EQ(peak(render(silence)), 0);
        channel->setVolume(1);
        render(settleFrames);
        // Muted frames count too: the first round compares from 400 + 1 + 400 = 801.
        frame += 2 * settleFrames + silence;
        EXPECT_LT(deviation(render(300), frame, 1, 1), codingError) << silence;
        frame += 300;
    }
}

TEST_F(MixerTest, VolumeChangesAndStopsDoNotClick) {
    add("Long", Tone{.frames = 5000}.ogg());
    const auto channel = mixer.play("Long");
    Samples heard = render(500);
    const auto listen = [&] {
        // 500 frames exceed settleFrames, so each fade is finished, and joining the blocks lets
        // greatestStep() see the borders between them.
        const Samples more = render(500);
        heard.insert(heard.end(), more.begin(), more.end());
    };
    mixer.setGlobalVolume(0);
    listen();
    mixer.setGlobalVolume(1);
    listen();
    channel->stop();
    EXPECT_FALSE(channel->playing());
    listen();
    EXPECT_LT(greatestStep(heard), smoothStep);
    EXPECT_EQ(peak(render(100)), 0);
}

TEST_F(MixerTest, AllChannelsAtOnceStayWithinFullScaleAndAreFreedAgain) {
    int started = 0;
    mixer.setObserver([&](std::string_view) { ++started; });
    for (int i = 0; i < channels; ++i) ASSERT_TRUE(mixer.play("Short"));
    EXPECT_FALSE(mixer.play("Short"));
    EXPECT_EQ(started, channels);

    EXPECT_THAT(peak(render(1000)), testing::AllOf(testing::Gt(0.9), testing::Le(1)));
    // Gives the channels time to come free and the level time to recover from holding 32 tones
    // within 1.
    render(Mixer::sampleRate);
    ASSERT_TRUE(mixer.play("Short"));
    EXPECT_LT(deviation(render(1000), 0, 1, 1), codingError);
}

TEST_F(MixerTest, WithoutAnOutputChannelsNeverRunOutAndOnlyLoopsWait) {
    mixer.setOutputConnected(false);
    const auto music = mixer.play("Short", {.loops = 5});
    const std::weak_ptr<SoundChannel> firstEffect = mixer.play("Short");
    for (int i = 0; i < 3 * channels; ++i) ASSERT_TRUE(mixer.play("Short"));
    // Without an output the mixer does not keep the channel of a plain sound, so 97 of them use up
    // none of the 32.
    EXPECT_TRUE(firstEffect.expired());

    mixer.setOutputConnected(true);
    EXPECT_LT(deviation(render(1000), 0, 1, 1), codingError);
    EXPECT_TRUE(music->playing());
}

TEST_F(MixerTest, NamesASoundThatIsMissingOrDamaged) {
    const std::string good = Tone{}.ogg();
    std::string flipped = good;
    // A single bit near the end, which the checksum of an Ogg page gives away.
    flipped[good.size() - 10] ^= 1;
    add("Empty", "");
    add("Text", "OggS is how this text begins, and that is all");
    add("Cut", good.substr(0, good.size() - 1));
    // Each page begins with OggS, so this drops just the last page and leaves the others whole;
    // only the missing end can tell.
    add("CutBetweenPages", good.substr(0, good.rfind("OggS")));
    add("Flipped", flipped);
    add("Slow", Tone{.sampleRate = 22050}.ogg());
    add("Surround", Tone{.channels = 3}.ogg());
    for (const char* name :
         {"Missing", "Empty", "Text", "Cut", "CutBetweenPages", "Flipped", "Slow", "Surround"}) {
        EXPECT_THAT([&] { mixer.play(name); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(name)));
    }
}

TEST_F(MixerTest, IsPlayedWhileAnotherThreadRenders) {
    std::atomic<int> blocks = 0;
    // Declared after `blocks`, so the thread is joined before the counter goes.
    std::jthread audio([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++blocks) EXPECT_LE(peak(render(128)), 1);
    });
    for (int i = 0; blocks < 200; ++i) {
        const auto channel = mixer.play("Short");
        // Runs through 0, 1 and 2: even at double volume no sample may pass 1.
        mixer.setGlobalVolume(i % 3);
        // play() gives null while all channels are taken, which can happen as every other sound is
        // left to run.
        if (channel && i % 2 == 0) channel->stop();
    }
}

}  // namespace
}  // namespace orvanta
