#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/audio/Mixer.h"
#include "runtime/events/Subscription.h"

namespace orvanta {

class Clip;
class Clock;
class PictureLibrary;
class Timers;

/// A loop that `GSoundSimple::playMusic` started.
struct MusicChannel {
    /// Null when the mixer had no channel free.
    std::shared_ptr<SoundChannel> channel;
    /// False for good once it was stopped.
    bool used = true;
};

struct EffectOptions {
    /// Neither waits for the repeat gap nor starts a new one.
    bool noGap = false;
    double startMilliseconds = 0;
    /// 0 stands for the default gap.
    int gapMilliseconds = 0;
};

enum class FadeDirection : std::uint8_t { in, out };

/// Sound effects and music under one master volume and one switch.
///
/// An effect keeps the volume that it starts with. Music follows the switch, the master volume and
/// the fade, and runs on silently while the switch is off.
class GSoundSimple {
public:
    /// `menuOverFx` sounds when the pointer enters the icon; empty for none.
    GSoundSimple(Mixer& mixer, Timers& timers, const Clock& clock, bool enabled = true,
                 std::string menuOverFx = {});
    GSoundSimple(const GSoundSimple&) = delete;
    GSoundSimple& operator=(const GSoundSimple&) = delete;

    /// Null when the switch is off, or the same sound started less than its gap ago in real time.
    std::shared_ptr<SoundChannel> play(std::string_view sound, const EffectOptions& options = {});
    /// Passes over null.
    static void stop(const std::shared_ptr<SoundChannel>& channel);
    void setSoundFxGap(int milliseconds) { soundFxGap_ = milliseconds; }

    /// Also undoes any fade, for all music.
    std::shared_ptr<MusicChannel> playMusic(std::string_view sound, double startMilliseconds = 0);
    /// Passes over null, and over music that was stopped before.
    static void stopMusic(const std::shared_ptr<MusicChannel>& music);
    void stopAllMusic();
    void resetChannels();
    /// Goes on from wherever the fade stands; `seconds` is the length of a full fade.
    void fadeMusic(FadeDirection direction, double seconds = 0.3);

    void setSfxVolume(double volume);
    [[nodiscard]] double getSfxVolume() const { return sfxVolume_; }

    /// With `notify`, the switch callback hears of a change just before it is made.
    void enableSfx(bool on, bool notify = true);
    [[nodiscard]] bool isEnabledSfx() const { return sfxEnabled_; }
    void setSfxSwitchCallback(std::function<void(bool)> callback);
    /// Makes a button for the switch, which the caller places. Its frames: 1 on, 2 on and under
    /// the pointer, 3 off and under the pointer, 4 off.
    std::shared_ptr<Clip> addSfxIcon(PictureLibrary& pictures, std::string_view asset);

private:
    struct MusicFade {
        double volume = 1;
        bool active = false;
        double step = 0;
    };

    /// Whether the gap has passed; if so, the next one begins.
    bool passGap(std::string_view sound, int gap);
    void resetFade();
    void fadeEvent();
    [[nodiscard]] double musicVolume() const;
    void applyMusicVolume();
    void clickSfxIcon();
    void overSfxIcon();
    void outSfxIcon() { showSfxIcon(false); }
    void showSfxIcon(bool hovered);

    Mixer& mixer_;
    const Clock& clock_;
    bool sfxEnabled_;
    double sfxVolume_ = 1;
    int soundFxGap_ = 300;
    /// When each effect last started.
    std::map<std::string, std::int64_t, std::less<>> sfxList_;
    std::vector<std::shared_ptr<MusicChannel>> musicChannels_;
    MusicFade fade_;
    std::function<void(bool)> sfxSwitchCallback_;
    std::string menuOverFx_;
    std::shared_ptr<Clip> sfxIcon_;
    std::vector<Subscription> iconEvents_;
    Subscription fadeTimer_;
};

}  // namespace orvanta
