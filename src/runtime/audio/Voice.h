#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "runtime/audio/Mixer.h"
#include "runtime/audio/OggStream.h"
#include "runtime/audio/SoundLibrary.h"

namespace orvanta {

/// One start of a sound. `mixInto` belongs to the audio thread and all else to the main thread.
///
/// It decodes only what is heard: while it is silent it merely counts time.
class Voice final : public SoundChannel {
public:
    Voice(std::shared_ptr<const Sound> sound, const PlayOptions& options);

    [[nodiscard]] double volume() const override { return volume_; }
    void setVolume(double volume) override { volume_ = volume; }
    [[nodiscard]] bool playing() const override { return playing_; }
    void stop() override { playing_ = false; }

    [[nodiscard]] bool loops() const { return end_ > sound_->frames; }
    /// It has stopped, and the short fade that follows is over too.
    [[nodiscard]] bool finished() const { return !playing_ && !sounding_; }

    /// Adds its next stretch to interleaved stereo samples.
    void mixInto(std::span<float> samples, double globalVolume);

private:
    void add(OggStream::Samples source, std::span<float> samples, float targetGain);

    const std::shared_ptr<const Sound> sound_;
    /// In frames, counted through all the loops like `cursor_`.
    const std::int64_t end_;
    std::atomic<double> volume_;
    std::atomic<bool> playing_ = true;
    std::atomic<bool> sounding_ = false;

    std::int64_t cursor_;
    float gain_ = 0;
    std::optional<OggStream> stream_;
};

}  // namespace orvanta
