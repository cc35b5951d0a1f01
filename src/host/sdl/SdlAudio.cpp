#include "host/sdl/SdlAudio.h"

#include <SDL.h>

#include "runtime/audio/Mixer.h"

namespace orvanta {
namespace {

#ifdef __EMSCRIPTEN__
/// 46 ms, because a browser has the buffer filled between frames, on the thread that draws.
constexpr Uint16 bufferFrames = 2048;
#else
/// 23 ms: soon enough for a click, and long enough to ride out a slow frame.
constexpr Uint16 bufferFrames = 1024;
#endif

constexpr double millisecondsBetweenTries = 3000;

void fillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->render(
        {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
}

}  // namespace

SdlAudio::SdlAudio(Mixer& mixer) : mixer_(mixer), started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    reconnect();
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    mixer_.setOutputConnected(false);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reconnect() {
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    const SDL_AudioSpec wanted{.freq = Mixer::sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = fillBuffer,
                               .userdata = &mixer_};
    device_ = started_ ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    mixer_.setOutputConnected(device_ != 0);
    if (device_ == 0) return;
    SDL_PauseAudioDevice(device_, 0);
    hasPlayed_ = true;
}

void SdlAudio::recover(double now) {
    if (!hasPlayed_ || now < nextTry_) return;
    nextTry_ = now + millisecondsBetweenTries;
    reconnect();
}

}  // namespace orvanta
