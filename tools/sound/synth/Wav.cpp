/*
 * Writes and reads sound as WAV bytes. Encoding builds the chunks from the inside out as strings,
 * since each header needs the size of its body. Decoding walks the chunks in file order, takes the
 * channel count from the format chunk and returns as soon as it has read the data chunk.
 */
#include "sound/synth/Wav.h"

#include <cstring>

#include "sound/synth/ByteReader.h"

namespace orvanta::synth {

namespace {

constexpr std::uint32_t floatFormat = 3;
constexpr std::uint32_t sampleBits = 32;

// Lowest byte first: 44100, or 0xAC44, in four bytes becomes 44 AC 00 00.
std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the body alone, not the eight bytes of name and size.
std::string chunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

// The reads move through the chunk, so their order must follow the order of its fields. The bit
// depth comes last, inside the test.
std::size_t readChannelCount(ByteReader format) {
    const std::uint32_t kind = format.littleEndian(2);
    const std::uint32_t count = format.littleEndian(2);
    const std::uint32_t rate = format.littleEndian(4);
    format.take(6);  // The bytes a second and a frame, which follow from the rest.
    if (kind != floatFormat || rate != sampleRate || format.littleEndian(2) != sampleBits) {
        throw std::runtime_error("expected a WAV file of 32-bit floats at 44100 Hz");
    }
    return count;
}

Channels readFrames(ByteReader data, std::size_t channelCount) {
    if (channelCount == 0) throw std::runtime_error("the WAV file names no channels");
    Channels channels(channelCount);
    while (!data.atEnd()) {
        for (Samples& channel : channels) {
            const std::uint32_t bits = data.littleEndian(4);
            float sample = 0;
            // Copies the bit pattern unchanged; a cast would convert the integer's value instead.
            std::memcpy(&sample, &bits, sizeof sample);
            channel.push_back(sample);
        }
    }
    return channels;
}

}  // namespace

// Needs at least one channel, and all as long as the first, which sets the number of frames.
std::string encodeWav(const Channels& channels) {
    const std::size_t frameBytes = channels.size() * sizeof(float);
    const std::string format = littleEndian(floatFormat, 2) + littleEndian(channels.size(), 2) +
                               littleEndian(sampleRate, 4) +
                               littleEndian(sampleRate * frameBytes, 4) +
                               littleEndian(frameBytes, 2) + littleEndian(sampleBits, 2);
    std::string data;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& channel : channels) {
            const auto sample = static_cast<float>(channel[i]);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &sample, sizeof bits);
            data += littleEndian(bits, 4);
        }
    }
    // The outer size covers "WAVE" and both inner chunks, so those must be complete first.
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

Channels decodeWav(std::string_view bytes) {
    ByteReader file(bytes);
    if (file.take(4) != "RIFF") throw std::runtime_error("expected a WAV file");
    file.take(8);  // The size and "WAVE".
    std::size_t channelCount = 0;
    while (!file.atEnd()) {
        const std::string_view name = file.take(4);
        // The inner read takes the size and moves past it before the body is cut out.
        const ByteReader body(file.take(file.littleEndian(4)));
        if (name == "fmt ") channelCount = readChannelCount(body);
        // Other chunks are passed over. If the data comes before the format, the count is still 0
        // and readFrames throws.
        if (name == "data") return readFrames(body, channelCount);
    }
    throw std::runtime_error("the WAV file holds no sound");
}

}  // namespace orvanta::synth
