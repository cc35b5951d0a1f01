#pragma once

#include <memory>

#include "runtime/audio/Mixer.h"

namespace orvanta::battle {

/// The effects, the two tunes and their switches.
class Sounds {
public:
    explicit Sounds(Mixer& mixer) : mixer_(mixer) {}

    /// "Sounds": the switch of the effects, and of the music.
    [[nodiscard]] bool zvuky() const { return zvuky_; }
    [[nodiscard]] bool zvuky2() const { return zvuky2_; }
    void switchBothOn() { zvuky_ = zvuky2_ = true; }
    void setZvuky(bool on) { zvuky_ = on; }
    /// Also stops the tune, or starts the one that was last asked for.
    void setZvuky2(bool on);

    void click() { effect("ButtonSound"); }
    void kill() { effect("KillSound"); }
    void lightning() { effect("Blesk"); }
    /// Counts as music.
    void fanfare();

    /// A tune takes over from the other one, and goes on if it is playing already.
    void playMenuMusic() { playTune("HudbaMenu"); }
    void playGameMusic() { playTune("HudbaGame"); }
    void stopMusic();

private:
    void effect(std::string_view name);
    void playTune(std::string_view name);

    Mixer& mixer_;
    std::shared_ptr<SoundChannel> channel_;
    std::string_view tune_;
    bool zvuky_ = true;
    bool zvuky2_ = true;
};

}  // namespace orvanta::battle
