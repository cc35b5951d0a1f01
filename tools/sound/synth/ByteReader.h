/*
 * Hands out a file's bytes in order, as pieces or as whole numbers. Each read goes through take(),
 * which holds the one check against the end. Nothing is copied, so the bytes must outlive the
 * reader and the pieces it returns.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace orvanta::synth {

/// Reads a binary file from front to back, and throws rather than read past its end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::string_view take(std::size_t count) {
        // Needed because substr would quietly return a shorter piece.
        if (count > rest_.size()) throw std::runtime_error("the file is cut short");
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    std::uint8_t byte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::uint32_t bigEndian(int size) {
        std::uint32_t value = 0;
        // Bytes 01 E0 give 1 * 256 + 224 = 480. Beyond four bytes the first ones would be shifted
        // out.
        for (int i = 0; i < size; ++i) value = value << 8 | byte();
        return value;
    }

    std::uint32_t littleEndian(int size) {
        std::uint32_t value = 0;
        // Bytes 44 AC give 0xAC44, or 44100. The size must not exceed 4, as a shift by 32 is
        // undefined.
        for (int i = 0; i < size; ++i) value |= std::uint32_t{byte()} << (8 * i);
        return value;
    }

private:
    std::string_view rest_;
};

}  // namespace orvanta::synth
