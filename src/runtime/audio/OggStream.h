#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace orvanta {

/// Decodes an Ogg Vorbis file piece by piece. The file's bytes must outlive it.
class OggStream {
public:
    /// The two sides, equally long. Those of a mono sound are the same samples.
    struct Samples {
        std::span<const float> left;
        std::span<const float> right;
    };

    explicit OggStream(std::string_view file);

    /// The length in frames; 0 unless it is mono or stereo Vorbis at that rate.
    [[nodiscard]] std::int64_t measure(int sampleRate);

    /// Up to `count` frames from `position` on, valid until the next call; none at the end or in
    /// a broken file. Going on where the last call ended is cheapest.
    Samples read(std::int64_t position, std::int64_t count);

private:
    void seek(std::int64_t position);
    bool decodePacket();
    [[nodiscard]] std::int64_t packetEnd() const;

    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder_;
    Samples packet_;
    std::int64_t packetStart_ = 0;
};

}  // namespace orvanta
