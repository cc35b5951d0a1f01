#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "com/lib/GFrame.h"
#include "com/lib/GSoundSimple.h"
#include "runtime/math/Random.h"

namespace orvanta {

/// The things that make a sound. Most have several recordings.
enum class Sfx : std::uint8_t {
    stop,
    crash,
    horn,
    mouseOver,
    railSwitch,
    railSwitchError,
    cowBell,
    cowMoo,
    cowHit,
    airplaneNormal,
    airplaneNcc703,
};

enum class MusicType : std::uint8_t { menu, game };

/// Chooses the game's sounds and music.
class GameSound {
public:
    GameSound(GSoundSimple& gsound, const GFrame& frame, Random& random)
        : gsound_(gsound), frame_(frame), random_(random) {}

    /// The last level has a music of its own, and `playSfx` is silent until another is chosen.
    void setLastLevel(bool lastLevel) { lastLevel_ = lastLevel; }

    void playSfx(Sfx sfx);
    /// False while the last request for it, heard or not, is less than that much game time old.
    [[nodiscard]] bool isSfxPlayable(Sfx sfx, double seconds) const;
    /// The sound of every button.
    void click() { gsound_.play("Click"); }
    /// The sound with which the open screen appears.
    void scribble() { gsound_.play("SfxDraw2"); }

    /// Music that was chosen already goes on undisturbed.
    void playMusic(MusicType type);
    void stopMusic() { GSoundSimple::stopMusic(music_); }
    /// Starts the background noise of a running level from its beginning.
    void playAmbient();
    void stopAmbient() { GSoundSimple::stopMusic(ambient_); }

    /// The player's sound switch.
    [[nodiscard]] bool enabled() const { return gsound_.isEnabledSfx(); }
    void setEnabled(bool on) { gsound_.enableSfx(on); }
    /// The effects' volume, which a pause takes down to 0.
    void setVolume(double volume) { gsound_.setSfxVolume(volume); }

private:
    GSoundSimple& gsound_;
    const GFrame& frame_;
    Random& random_;
    /// The game time of the last request for each.
    std::map<Sfx, double> sfxList_;
    std::string_view musicType_;
    std::shared_ptr<MusicChannel> music_;
    std::shared_ptr<MusicChannel> ambient_;
    bool lastLevel_ = false;
};

}  // namespace orvanta
