#include "sound/synth/Midi.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "sound/synth/ByteReader.h"

namespace orvanta::synth {

namespace {

constexpr std::uint8_t statusBit = 0x80;
constexpr std::uint8_t programChange = 0xC0;
constexpr std::uint8_t pitchBend = 0xE0;
constexpr std::uint8_t systemEvent = 0xF0;
constexpr std::uint8_t metaEvent = 0xFF;
constexpr std::uint8_t setTempo = 0x51;

/// A number of seven bits a byte, whose top bit says that more follow.
std::uint32_t readQuantity(ByteReader& track) {
    std::uint32_t value = 0;
    std::uint8_t byte = 0;
    do {
        byte = track.byte();
        value = value << 7 | (byte & 0x7FU);
    } while ((byte & 0x80U) != 0);
    return value;
}

/// Returns the track's length in ticks, and collects its tempos in microseconds a quarter note.
std::uint32_t readTrack(ByteReader track, std::set<std::uint32_t>& tempos) {
    std::uint32_t ticks = 0;
    std::size_t dataBytes = 2;
    while (!track.atEnd()) {
        ticks += readQuantity(track);
        const std::uint8_t status = track.byte();
        if (status == metaEvent) {
            const std::uint8_t kind = track.byte();
            ByteReader body(track.take(readQuantity(track)));
            if (kind == setTempo) tempos.insert(body.bigEndian(3));
        } else if (status >= systemEvent) {
            track.take(readQuantity(track));
        } else if (status >= statusBit) {
            dataBytes = status >= programChange && status < pitchBend ? 1 : 2;
            track.take(dataBytes);
        } else {
            // The last status holds, and this byte was already data.
            track.take(dataBytes - 1);
        }
    }
    return ticks;
}

}  // namespace

double scoreSeconds(std::string_view midi) {
    ByteReader file(midi);
    if (file.take(4) != "MThd") throw std::runtime_error("expected a MIDI file");
    ByteReader header(file.take(file.bigEndian(4)));
    header.take(4);  // The format and the number of tracks.
    const double ticksPerQuarter = header.bigEndian(2);

    std::set<std::uint32_t> tempos;
    std::uint32_t ticks = 0;
    while (!file.atEnd()) {
        file.take(4);  // "MTrk"
        ticks = std::max(ticks, readTrack(ByteReader(file.take(file.bigEndian(4))), tempos));
    }
    if (tempos.size() != 1) throw std::runtime_error("a score must keep one tempo");

    const double quarters = std::round(2 * ticks / ticksPerQuarter) / 2;
    return quarters * *tempos.begin() / 1e6;
}

}  // namespace orvanta::synth
