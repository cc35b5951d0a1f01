/*
 * Serves decoded samples by position while keeping just one packet. `read` answers from that
 * packet, decodes on when the position lies at its end or a little past a seek point, and seeks
 * for other positions. `packetStart_` and the packet's size together say which frames are at hand.
 */
#include "runtime/audio/OggStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>

namespace orvanta {

OggStream::OggStream(std::string_view file)
    : decoder_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                      static_cast<int>(file.size()), nullptr, nullptr),
               stb_vorbis_close) {}

std::int64_t OggStream::measure(int sampleRate) {
    if (!decoder_) return 0;
    const stb_vorbis_info info = stb_vorbis_get_info(decoder_.get());
    if (info.channels > 2 || static_cast<int>(info.sample_rate) != sampleRate) return 0;
    return stb_vorbis_stream_length_in_samples(decoder_.get());
}

OggStream::Samples OggStream::read(std::int64_t position, std::int64_t count) {
    if (!decoder_) return {};
    // A position exactly at the packet's end needs no seek, as the next packet begins there.
    if (position < packetStart_ || position > packetEnd()) seek(position);
    // After a seek this also decodes past packets that end before the position.
    while (position >= packetEnd()) {
        if (!decodePacket()) return {};
    }
    const auto offset = static_cast<std::size_t>(position - packetStart_);
    // May be fewer than asked for: with a packet of frames 1000 to 1499, position 1400 and count
    // 300 give 100.
    const auto size = static_cast<std::size_t>(std::min(count, packetEnd() - position));
    return {packet_.left.subspan(offset, size), packet_.right.subspan(offset, size)};
}

void OggStream::seek(std::int64_t position) {
    // Emptied so that `decodePacket` takes `packetStart_` as the next start unchanged.
    packet_ = {};
    if (position > 0 &&
        stb_vorbis_seek_frame(decoder_.get(), static_cast<unsigned>(position)) != 0) {
        packetStart_ = stb_vorbis_get_sample_offset(decoder_.get());
    } else {
        // Also the way out when seeking fails; `read` then decodes forward from the beginning.
        stb_vorbis_seek_start(decoder_.get());
        packetStart_ = 0;
    }
}

bool OggStream::decodePacket() {
    // Must come before the packet is emptied, because `packetEnd` uses its size.
    packetStart_ = packetEnd();
    packet_ = {};
    int channels = 0;
    float** sides = nullptr;
    const int frames = stb_vorbis_get_frame_float(decoder_.get(), &channels, &sides);
    if (frames <= 0) return false;
    const auto size = static_cast<std::size_t>(frames);
    // For mono, `channels - 1` is 0, so both sides view the same samples.
    packet_ = {{sides[0], size}, {sides[channels - 1], size}};
    return true;
}

std::int64_t OggStream::packetEnd() const {
    return packetStart_ + static_cast<std::int64_t>(packet_.left.size());
}

}  // namespace orvanta
