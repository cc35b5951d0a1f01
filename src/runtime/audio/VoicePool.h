#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "runtime/audio/Voice.h"

namespace orvanta {

/// The mixer's channels, and the one place where the two threads meet. Its lock is never held
/// while sound is decoded.
class VoicePool {
public:
    using Voices = std::vector<std::shared_ptr<Voice>>;

    static constexpr int channels = 32;

    /// False when all channels are taken. Without an output nothing ever runs out, so an old voice
    /// makes way instead.
    bool add(std::shared_ptr<Voice> voice);
    /// Loops that waited for an output are heard from now on. Effects would come late, and end.
    void setOutputConnected(bool connected);

    /// Replaces `voices` by those that are to be mixed.
    void copyTo(Voices& voices);

private:
    void stopOldest();

    std::mutex mutex_;
    Voices voices_;
    bool connected_ = false;
};

}  // namespace orvanta
