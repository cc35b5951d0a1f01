/*
 * Holds the voices, oldest first, under one lock. The main thread adds voices and switches the
 * output, while the audio thread copies out those that still sound and mixes them after the lock
 * is released.
 */
#include "runtime/audio/VoicePool.h"

#include <algorithm>
#include <utility>

namespace orvanta {

bool VoicePool::add(std::shared_ptr<Voice> voice) {
    const std::scoped_lock lock(mutex_);
    const auto taken = std::count_if(voices_.begin(), voices_.end(),
                                     [](const auto& other) { return other->playing(); });
    // A voice that is only fading out takes no channel, so the list may be longer than `channels`.
    if (taken == channels) {
        if (connected_) return false;
        stopOldest();
    }
    std::erase_if(voices_, [](const auto& other) { return other->finished(); });
    voices_.push_back(std::move(voice));
    return true;
}

// Needs the lock and at least one playing voice. Stopped ones go first, so `front` is the oldest
// that plays; it is chosen only when there is no effect.
void VoicePool::stopOldest() {
    std::erase_if(voices_, [](const auto& voice) { return !voice->playing(); });
    const auto effect = std::find_if(voices_.begin(), voices_.end(),
                                     [](const auto& voice) { return !voice->loops(); });
    (effect != voices_.end() ? *effect : voices_.front())->stop();
}

void VoicePool::setOutputConnected(bool connected) {
    const std::scoped_lock lock(mutex_);
    // Repeating the present state must not cut off effects.
    if (std::exchange(connected_, connected) == connected) return;
    for (const auto& voice : voices_) {
        if (!voice->loops()) voice->stop();
    }
}

void VoicePool::copyTo(Voices& voices) {
    // Cleared before locking, so voices freed here do not hold up the main thread.
    voices.clear();
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_) {
        if (!voice->finished()) voices.push_back(voice);
    }
}

}  // namespace orvanta
