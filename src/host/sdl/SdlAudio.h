#pragma once

#include <SDL_audio.h>

namespace orvanta {

class Mixer;

/// Feeds a mixer to the audio device. Without a device the app runs silent.
class SdlAudio {
public:
    explicit SdlAudio(Mixer& mixer);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio();

    /// Opens the default device unless a working one is open; for when devices come and go.
    void reconnect();
    /// Tries that now and then while a device that once played is gone: a sound server that comes
    /// back announces itself to nobody. The time is in milliseconds.
    void recover(double now);

private:
    Mixer& mixer_;
    bool started_;
    SDL_AudioDeviceID device_ = 0;
    bool hasPlayed_ = false;
    double nextTry_ = 0;
};

}  // namespace orvanta
