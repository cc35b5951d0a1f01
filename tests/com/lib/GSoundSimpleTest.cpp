/*
 * Tests effects, music, fades and the sound switch on a fake clock, with a short tone as both
 * sounds. Effects are refused within a gap or while the switch is off, whereas music plays on at
 * volume 0 and follows the switch. Fades move through timers, so `fadeTicks` has to advance the
 * clock and fire them.
 */
#include "com/lib/GSoundSimple.h"

#include <gtest/gtest.h>

#include "runtime/assets/PictureLibrary.h"
#include "runtime/time/Timers.h"
#include "support/FakePlatform.h"
#include "support/Tone.h"

namespace orvanta {
namespace {

class GSoundSimpleTest : public testing::Test {
public:
    GSoundSimpleTest() {
        assets.files["pack/sounds/A.ogg"] = assets.files["pack/sounds/B.ogg"] = Tone{}.ogg();
        assets.files["pack/pictures.json"] = R"({"Icon": {"frameCount": 4}})";
    }

    // Fires the timers after every 25 ms, so that a fade makes one step per pass.
    void fadeTicks(int count) {
        for (int i = 0; i < count; ++i) {
            clock.now += 25;
            timers.fireDue();
        }
    }

    FakeClock clock;
    FakeAssets assets;
    // The order of these members matters: the timers need the clock, the mixer the assets, and
    // `sound` all but the assets directly.
    Timers timers{clock};
    Mixer mixer{assets, "pack"};
    GSoundSimple sound{mixer, timers, clock, true, "B"};
};

TEST_F(GSoundSimpleTest, AnEffectWaitsForTheGapSinceItsLastRealStart) {
    struct Step {
        int time;
        const char* sound;
        bool starts;
        EffectOptions options = {};
        bool enabled = true;
    };
    // A gap lasts 300 ms unless given. The start at 400 uses `noGap` and is not noted, so 600 is
    // measured from 300 and succeeds. The refusal at 2000 is not noted either, or 2001 would fail.
    const std::vector<Step> steps = {
        {0, "A", true},
        {0, "B", true},
        {299, "A", false},
        {300, "A", true},
        {400, "A", true, {.noGap = true}},
        {600, "A", true},
        {679, "A", false, {.gapMilliseconds = 80}},
        {680, "A", true, {.gapMilliseconds = 80}},
        {2000, "A", false, {}, false},
        {2001, "A", true},
    };
    for (const Step& step : steps) {
        clock.now = step.time;
        sound.enableSfx(step.enabled);
        EXPECT_EQ(sound.play(step.sound, step.options) != nullptr, step.starts) << step.time;
    }
}

TEST_F(GSoundSimpleTest, MusicFollowsTheSwitchAndTheVolumeButARunningEffectDoesNot) {
    sound.setSfxVolume(0.35);
    const auto effect = sound.play("A");
    sound.enableSfx(false);
    const auto music = sound.playMusic("B");
    // With the switch off, music still gets a channel, silent, so that switching on can raise its
    // volume.
    EXPECT_EQ(music->channel->volume(), 0);
    sound.enableSfx(true);
    EXPECT_EQ(music->channel->volume(), 0.35);
    sound.setSfxVolume(1);
    EXPECT_EQ(music->channel->volume(), 1);
    // An effect keeps the volume it started with, and `resetChannels` below lets it run on.
    EXPECT_EQ(effect->volume(), 0.35);

    sound.resetChannels();
    EXPECT_FALSE(music->used || music->channel->playing());
    EXPECT_TRUE(effect->playing());
}

TEST_F(GSoundSimpleTest, AFadeTakesOneStepATickAndNewMusicUndoesIt) {
    const auto channel = sound.playMusic("A")->channel;
    sound.fadeMusic(FadeDirection::out);
    fadeTicks(6);
    // A full fade takes 12 steps, so six of them leave half the volume.
    EXPECT_NEAR(channel->volume(), 0.5, 1e-12);
    fadeTicks(6);
    EXPECT_EQ(channel->volume(), 0);
    sound.fadeMusic(FadeDirection::in);
    fadeTicks(12);
    EXPECT_EQ(channel->volume(), 1);
    // With 0 as second argument the fade is complete after one tick.
    sound.fadeMusic(FadeDirection::out, 0);
    fadeTicks(1);
    EXPECT_EQ(channel->volume(), 0);

    sound.fadeMusic(FadeDirection::out);
    sound.playMusic("B");
    // `channel` still belongs to the music from "A". New music ends the fade and puts the old
    // channel back to full volume, and the next tick must not lower it again.
    EXPECT_EQ(channel->volume(), 1);
    fadeTicks(1);
    EXPECT_EQ(channel->volume(), 1);
}

TEST_F(GSoundSimpleTest, MusicWithoutAChannelIsHarmless) {
    // The loop below plays until the mixer has no channel left, so the music that follows gets a
    // handle without one.
    mixer.setOutputConnected(true);
    while (mixer.play("A")) continue;
    const auto music = sound.playMusic("B");
    EXPECT_FALSE(music->channel);
    fadeTicks(1);
    GSoundSimple::stopMusic(music);
    GSoundSimple::stopMusic(nullptr);
    EXPECT_FALSE(music->used);
}

TEST_F(GSoundSimpleTest, TheCallbackHearsOfAChangeBeforeItIsMade) {
    std::vector<std::pair<bool, bool>> heard;
    sound.setSfxSwitchCallback([&](bool on) { heard.emplace_back(on, sound.isEnabledSfx()); });
    sound.enableSfx(true);
    sound.enableSfx(false);
    sound.enableSfx(true, false);
    // The first call changes nothing and is not reported. The second is heard while the old state
    // still holds, and the third is silenced by its second argument.
    EXPECT_EQ(heard, (std::vector{std::pair{false, true}}));
}

TEST_F(GSoundSimpleTest, TheIconShowsAndFlipsTheSwitch) {
    std::string heard;
    mixer.setObserver([&](std::string_view name) { heard += name; });
    sound.setSfxSwitchCallback([&](bool on) { heard += on ? '+' : '-'; });
    PictureLibrary pictures(assets, "pack");
    const auto icon = sound.addSfxIcon(pictures, "Icon");
    std::vector frames{icon->currentFrame()};
    for (const auto type : {events::pointerOver, events::pointerDown, events::pointerOut,
                            events::pointerOver, events::pointerDown, events::pointerOut}) {
        // Moves past the effect gap, so that a missing click sound cannot be blamed on it.
        clock.now += 1000;
        icon->dispatch(PointerEvent(type.name, {}));
        frames.push_back(icon->currentFrame());
    }
    // Frames 1 and 2 show the switch on, 4 and 3 show it off; 2 and 3 are those under the pointer.
    EXPECT_EQ(frames, (std::vector{1, 2, 3, 4, 3, 2, 1}));
    // The click sound is tried before the switch flips: the first press is heard, the second comes
    // while sound is off.
    EXPECT_EQ(heard, "B-+");
}

}  // namespace
}  // namespace orvanta
