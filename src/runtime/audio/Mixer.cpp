/*
 * Starts sounds on the main thread and mixes them on the audio thread. `play` gets the checked
 * file from the library, wraps it in a voice and hands that to the pool; `render` copies the
 * pool's voices and adds them up. A loop whose file is not there yet waits in `awaited` until
 * `startArrived` finds it at hand.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

#include "runtime/audio/AwaitedLoop.h"
#include "runtime/audio/Limiter.h"
#include "runtime/audio/SoundLibrary.h"
#include "runtime/audio/VoicePool.h"

namespace orvanta {

struct Mixer::State {
    State(AssetSource& source, std::string pack) : sounds(source, std::move(pack), sampleRate) {}

    // The main thread's.
    SoundLibrary sounds;
    std::function<void(std::string_view)> observer;
    std::vector<std::shared_ptr<AwaitedLoop>> awaited;

    // Shared.
    VoicePool pool;
    std::atomic<double> globalVolume = 1;

    // The audio thread's.
    VoicePool::Voices mixing;
    // Keeps its gain from one `render` to the next, so a turn-down can recover across buffers.
    Limiter limiter{sampleRate};
};

Mixer::Mixer(AssetSource& source, std::string pack)
    : state_(std::make_unique<State>(source, std::move(pack))) {}

Mixer::~Mixer() = default;

std::shared_ptr<SoundChannel> Mixer::play(std::string_view sound, const PlayOptions& options) {
    if (!state_->sounds.request(sound)) {
        if (options.loops <= 1) return nullptr;
        return state_->awaited.emplace_back(std::make_shared<AwaitedLoop>(sound, options));
    }
    auto voice = std::make_shared<Voice>(state_->sounds.find(sound), options);
    // With the pool full the observer hears nothing, and an awaited loop that gets this null
    // reports that it is not playing.
    if (!state_->pool.add(voice)) return nullptr;
    if (state_->observer) state_->observer(sound);
    return voice;
}

void Mixer::startArrived() {
    // The list is taken out first because the loop body, and `play` within `start`, may append to
    // it.
    for (const auto& loop : std::exchange(state_->awaited, {})) {
        // Stopped while it waited, so it is forgotten.
        if (!loop->playing()) continue;
        if (state_->sounds.request(loop->sound())) {
            loop->start(*this);
        } else {
            state_->awaited.push_back(loop);
        }
    }
}

double Mixer::globalVolume() const {
    return state_->globalVolume;
}

void Mixer::setGlobalVolume(double volume) {
    state_->globalVolume = volume;
}

void Mixer::setObserver(std::function<void(std::string_view)> observer) {
    state_->observer = std::move(observer);
}

void Mixer::setOutputConnected(bool connected) {
    state_->pool.setOutputConnected(connected);
}

void Mixer::render(std::span<float> samples) {
    std::fill(samples.begin(), samples.end(), 0.0F);
    state_->pool.copyTo(state_->mixing);
    // `mixing` shares ownership, so a voice that the pool drops meanwhile stays alive until the
    // next `render`.
    for (const auto& voice : state_->mixing) voice->mixInto(samples, state_->globalVolume);
    state_->limiter.apply(samples);
}

}  // namespace orvanta
