#pragma once

#include <memory>
#include <string_view>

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

    void click() { effect(mySoundB); }
    void kill() { effect(mySoundK); }
    void lightning() { effect(mySoundBlesk); }
    /// Counts as music.
    void fanfare();

    /// A tune takes over from the other one, and goes on if it is playing already.
    void playMenuMusic() { playTune(mySoundMenu); }
    void playGameMusic() { playTune(mySoundGame); }
    void stopMusic();

private:
    static constexpr std::string_view mySoundB = "ButtonSound";
    static constexpr std::string_view mySoundK = "KillSound";
    static constexpr std::string_view mySound = "WinSound";
    /// "Lightning".
    static constexpr std::string_view mySoundBlesk = "Blesk";
    /// "Music" of the menus, and of the levels.
    static constexpr std::string_view mySoundMenu = "HudbaMenu";
    static constexpr std::string_view mySoundGame = "HudbaGame";

    void effect(std::string_view name);
    void playTune(std::string_view name);

    Mixer& mixer_;
    /// Of the tune that is playing: the two never play together.
    std::shared_ptr<SoundChannel> myChannel_;
    std::string_view tune_;
    bool zvuky_ = true;
    bool zvuky2_ = true;
};

}  // namespace orvanta::battle
