#include "runtime/render/JpegTables.h"

#include <cstddef>

namespace orvanta {
namespace {

constexpr std::size_t markerByte = 0xFF;
constexpr std::size_t huffmanTables = 0xC4;
constexpr std::size_t codeLengths = 16;
constexpr std::size_t mostSymbols = 256;

/// Beyond the end there are zeros, as there are for the decoder.
std::size_t byteAt(std::string_view file, std::size_t index) {
    return index < file.size() ? static_cast<unsigned char>(file[index]) : 0;
}

/// Padding, escapes within the pixel data, restarts, and the image's start and end have none.
bool hasSegment(std::size_t marker) {
    return marker > 0x01 && marker != markerByte && (marker < 0xD0 || marker > 0xD9);
}

/// Each table is its number, a count for each code length, and as many symbols as those add up to.
bool oversized(std::string_view file, std::size_t table, std::size_t end) {
    while (table < end) {
        std::size_t symbols = 0;
        for (std::size_t length = 1; length <= codeLengths; ++length) {
            symbols += byteAt(file, table + length);
        }
        if (symbols > mostSymbols) return true;
        table += 1 + codeLengths + symbols;
    }
    return false;
}

}  // namespace

bool hasOversizedJpegTable(std::string_view file) {
    if (byteAt(file, 0) != markerByte) return false;
    std::size_t at = 0;
    while (at < file.size()) {
        const std::size_t marker = byteAt(file, at + 1);
        if (byteAt(file, at) != markerByte || !hasSegment(marker)) {
            ++at;
            continue;
        }
        const std::size_t end = at + 2 + byteAt(file, at + 2) * 256 + byteAt(file, at + 3);
        if (marker == huffmanTables && oversized(file, at + 4, end)) return true;
        at = end;
    }
    return false;
}

}  // namespace orvanta
