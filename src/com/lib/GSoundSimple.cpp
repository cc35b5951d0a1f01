/*
 * Plays effects and looping music through one mixer. An effect takes the master volume once, as it
 * starts. Music gets the product of master volume and fade, or 0 with the switch off, and this is
 * pushed to the running channels on each timer tick and after each change to the switch or the
 * master volume. Stopped music is first just marked as unused and leaves the list at the next
 * start or reset. The icon's handlers and `enableSfx` work the same switch.
 */
#include "com/lib/GSoundSimple.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "runtime/assets/PictureLibrary.h"
#include "runtime/time/Timers.h"

namespace orvanta {

namespace {

constexpr int fadeTickMilliseconds = 25;
constexpr double fadeTickSeconds = fadeTickMilliseconds / 1000.0;
constexpr int musicLoops = 1000;

constexpr int onFrame = 1;
constexpr int onHoveredFrame = 2;
constexpr int offHoveredFrame = 3;
constexpr int offFrame = 4;

}  // namespace

// One timer serves all fades. `fadeTimer_` is declared last in the class, so the members that a
// tick reads are set up before the timer is started.
GSoundSimple::GSoundSimple(Mixer& mixer, Timers& timers, const Clock& clock, bool enabled,
                           std::string menuOverFx)
    : mixer_(mixer),
      clock_(clock),
      sfxEnabled_(enabled),
      menuOverFx_(std::move(menuOverFx)),
      fadeTimer_(timers.every(fadeTickMilliseconds, [this] { fadeEvent(); })) {}

std::shared_ptr<SoundChannel> GSoundSimple::play(std::string_view sound,
                                                 const EffectOptions& options) {
    // Tested ahead of the gap, so that a call with the switch off does not start one.
    if (!sfxEnabled_) return nullptr;
    const int gap = options.gapMilliseconds != 0 ? options.gapMilliseconds : soundFxGap_;
    if (!options.noGap && !passGap(sound, gap)) return nullptr;
    return mixer_.play(sound,
                       {.startMilliseconds = options.startMilliseconds, .volume = sfxVolume_});
}

bool GSoundSimple::passGap(std::string_view sound, int gap) {
    const std::int64_t now = clock_.milliseconds();
    const auto last = sfxList_.find(sound);
    // A refused call leaves the recorded time alone, so steady repeats still get through: with a
    // gap of 300, calls at 0, 100, 200 and 300 sound at 0 and 300.
    if (last != sfxList_.end() && now - last->second < gap) return false;
    sfxList_[std::string(sound)] = now;
    return true;
}

void GSoundSimple::stop(const std::shared_ptr<SoundChannel>& channel) {
    if (channel) channel->stop();
}

std::shared_ptr<MusicChannel> GSoundSimple::playMusic(std::string_view sound,
                                                      double startMilliseconds) {
    // Has to come before `musicVolume` is read below, or music started after a fade-out would
    // begin at 0.
    resetFade();

    auto music = std::make_shared<MusicChannel>();
    music->channel = mixer_.play(
        sound,
        {.startMilliseconds = startMilliseconds, .loops = musicLoops, .volume = musicVolume()});
    // Entries are dropped here and not in `stopMusic`, because `stopAllMusic` calls that one while
    // it walks the list.
    std::erase_if(musicChannels_, [](const auto& other) { return !other->used; });
    musicChannels_.push_back(music);
    return music;
}

void GSoundSimple::stopMusic(const std::shared_ptr<MusicChannel>& music) {
    if (!music || !music->used) return;
    stop(music->channel);
    music->used = false;
}

void GSoundSimple::stopAllMusic() {
    for (const auto& music : musicChannels_) stopMusic(music);
}

void GSoundSimple::resetChannels() {
    stopAllMusic();
    musicChannels_.clear();
}

void GSoundSimple::fadeMusic(FadeDirection direction, double seconds) {
    // The share of a full fade that one tick covers: 0.3 seconds give 0.025 / 0.3, about 0.083, so
    // some 12 ticks. A length of 0 or less gives an infinite step, which the clamp in `fadeEvent`
    // turns into a jump to the end on the next tick.
    const double step =
        seconds > 0 ? fadeTickSeconds / seconds : std::numeric_limits<double>::infinity();
    fade_.active = true;
    fade_.step = direction == FadeDirection::out ? -step : step;
}

void GSoundSimple::resetFade() {
    fade_ = {};
    applyMusicVolume();
}

void GSoundSimple::fadeEvent() {
    if (fade_.active) {
        const double volume = fade_.volume + fade_.step;
        fade_.volume = std::clamp(volume, 0.0, 1.0);
        // The fade ends on the first tick that overshoots. A step of -0.25 takes the volume from 1
        // to 0.75, 0.5, 0.25 and 0; the next tick is clamped from -0.25 and clears the flag. Music
        // faded out is not stopped.
        fade_.active = fade_.volume == volume;
    }
    applyMusicVolume();
}

void GSoundSimple::setSfxVolume(double volume) {
    sfxVolume_ = volume;
    applyMusicVolume();
}

double GSoundSimple::musicVolume() const {
    return sfxEnabled_ ? sfxVolume_ * fade_.volume : 0;
}

void GSoundSimple::applyMusicVolume() {
    for (const auto& music : musicChannels_) {
        if (music->used && music->channel) music->channel->setVolume(musicVolume());
    }
}

void GSoundSimple::enableSfx(bool on, bool notify) {
    // During this call `isEnabledSfx` still gives the old state. In `clickSfxIcon` the switch is
    // flipped first, so there the callback sees the new one.
    if (sfxSwitchCallback_ && notify && on != sfxEnabled_) sfxSwitchCallback_(on);
    sfxEnabled_ = on;
    applyMusicVolume();
    showSfxIcon(false);
}

void GSoundSimple::setSfxSwitchCallback(std::function<void(bool)> callback) {
    sfxSwitchCallback_ = std::move(callback);
}

std::shared_ptr<Clip> GSoundSimple::addSfxIcon(PictureLibrary& pictures, std::string_view asset) {
    sfxIcon_ = pictures.create(asset);
    sfxIcon_->setHandCursor(true);
    showSfxIcon(false);
    const auto on = [this](auto type, auto handler) {
        iconEvents_.push_back(sfxIcon_->subscribe(type, handler));
    };
    on(events::pointerDown, [this] { clickSfxIcon(); });
    on(events::pointerOver, [this] { overSfxIcon(); });
    on(events::pointerOut, [this] { outSfxIcon(); });
    return sfxIcon_;
}

void GSoundSimple::clickSfxIcon() {
    sfxEnabled_ = !sfxEnabled_;
    if (sfxSwitchCallback_) sfxSwitchCallback_(sfxEnabled_);
    applyMusicVolume();
    showSfxIcon(true);
}

void GSoundSimple::overSfxIcon() {
    if (!menuOverFx_.empty()) play(menuOverFx_);
    showSfxIcon(true);
}

void GSoundSimple::showSfxIcon(bool hovered) {
    // The switch also works before an icon has been added.
    if (!sfxIcon_) return;
    if (sfxEnabled_) {
        sfxIcon_->gotoAndStop(hovered ? onHoveredFrame : onFrame);
    } else {
        sfxIcon_->gotoAndStop(hovered ? offHoveredFrame : offFrame);
    }
}

}  // namespace orvanta
