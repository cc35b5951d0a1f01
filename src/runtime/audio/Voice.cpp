/*
 * Mixes one sound into the output, following a cursor that counts frames through all its loops.
 * Each `mixInto` works out the wanted gain from the volumes and the playing flag, and `add` moves
 * the actual gain towards it frame by frame. The main thread changes only the atomic volume and
 * flag; cursor, gain and decoder are touched by the mixing alone.
 */
#include "runtime/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvanta {

namespace {

/// A jump in volume clicks, so going from silence to full takes this long.
constexpr float rampSeconds = 0.008F;
// About 353 frames from 0 to 1 at 44100 Hz, or roughly 0.0028 a frame.
constexpr float gainStep = 1 / (rampSeconds * Mixer::sampleRate);
constexpr double highestGain = 16;

/// The value held between 0 and `most`; what is not a number counts as 0.
double upTo(double most, double value) {
    return value > 0 ? std::min(value, most) : 0;
}

}  // namespace

Voice::Voice(std::shared_ptr<const Sound> sound, const PlayOptions& options)
    : sound_(std::move(sound)),
      end_(sound_->frames * std::max(options.loops, 1)),
      volume_(options.volume),
      cursor_(std::llround(
          upTo(static_cast<double>(end_), options.startMilliseconds * Mixer::sampleRate / 1000))) {}

void Voice::mixInto(std::span<float> samples, double globalVolume) {
    const auto target =
        static_cast<float>(playing_ ? upTo(highestGain, volume_ * globalVolume) : 0);
    // A sound's own attack is not softened.
    if (cursor_ == 0) gain_ = target;
    // Raised before mixing, so that a `stop` arriving meanwhile does not make the voice finished
    // before its fade.
    sounding_ = gain_ > 0 || target > 0;

    const std::int64_t last = std::min<std::int64_t>(end_, cursor_ + std::ssize(samples) / 2);
    while (cursor_ < last && (gain_ > 0 || target > 0)) {
        if (!stream_) stream_.emplace(sound_->file);
        // With 1000 frames and three loops, cursor 2500 is frame 500 of the third round.
        const std::int64_t position = cursor_ % sound_->frames;
        const OggStream::Samples source =
            stream_->read(position, std::min(last - cursor_, sound_->frames - position));
        if (source.left.empty()) break;
        add(source, samples, target);
        samples = samples.subspan(2 * source.left.size());
        cursor_ += std::ssize(source.left);
    }
    // Time passes even where nothing was decoded, in silence or after a broken read.
    cursor_ = last;

    if (cursor_ == end_) {
        playing_ = false;
        gain_ = 0;
    }
    sounding_ = gain_ > 0;
    if (finished()) stream_.reset();
}

void Voice::add(OggStream::Samples source, std::span<float> samples, float targetGain) {
    float gain = gain_;
    for (std::size_t i = 0; i < source.left.size(); ++i) {
        // The clamp lands exactly on the target instead of stepping over it.
        if (gain != targetGain) gain = std::clamp(targetGain, gain - gainStep, gain + gainStep);
        samples[2 * i] += source.left[i] * gain;
        samples[2 * i + 1] += source.right[i] * gain;
    }
    gain_ = gain;
}

}  // namespace orvanta
