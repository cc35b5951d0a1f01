/*
 * Computes a test tone and turns it into Ogg Vorbis by piping raw samples through oggenc, which
 * must be installed; ogg() throws if the command fails.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "support/Shell.h"

namespace orvanta {

/// A sine wave whose second channel, if it has one, is the first upside down.
struct Tone {
    static constexpr int period = 100;
    static constexpr double amplitude = 0.5;

    int frames = 10 * period;
    int channels = 1;
    int sampleRate = 44100;

    static double at(std::int64_t frame) {
        // A cosine, so frame 0 is at the peak of 0.5, frame 25 at zero and frame 50 at -0.5.
        return amplitude * std::cos(2 * std::numbers::pi * static_cast<double>(frame) / period);
    }

    [[nodiscard]] std::string ogg() const {
        std::string samples;
        for (int frame = 0; frame < frames; ++frame) {
            for (int channel = 0; channel < channels; ++channel) {
                // Negative values wrap to two's complement and go out low byte first. At frame 0
                // the first channel gives 16384, bytes 00 40, and the second -16384, bytes 00 C0.
                const auto value = static_cast<std::uint16_t>(
                    std::lround(at(frame) * (channel == 1 ? -32767 : 32767)));
                samples += {static_cast<char>(value & 0xFFU), static_cast<char>(value >> 8U)};
            }
        }
        return pipeThrough("oggenc --quiet --raw --quality 9 --raw-chan " +
                               std::to_string(channels) + " --raw-rate " +
                               std::to_string(sampleRate) + " -",
                           samples);
    }
};

}  // namespace orvanta
