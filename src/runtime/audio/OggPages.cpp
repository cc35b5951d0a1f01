/*
 * Walks an Ogg file page by page and recomputes each page's checksum. `firstPage` cuts one whole
 * page off the front, `matchesChecksum` tests it, and `oggPagesIntact` goes on until a page is
 * flagged as the last, which must also end the file.
 */
#include "runtime/audio/OggPages.h"

#include <array>
#include <cstdint>

namespace orvanta {

namespace {

// The page header of RFC 3533.
constexpr std::size_t flagsAt = 5;
constexpr std::size_t checksumAt = 22;
constexpr std::size_t checksumSize = 4;
constexpr std::size_t segmentCountAt = 26;
constexpr std::size_t headerSize = 27;
constexpr std::uint32_t lastPageFlag = 0x04;
constexpr std::uint32_t polynomial = 0x04C11DB7;

// The remainder for each possible top byte, worked out when compiling, so that `extendCrc` takes a
// byte at a time instead of a bit.
constexpr auto crcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte << 24U;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1U) ^ (crc >> 31U != 0 ? polynomial : 0);
        table[byte] = crc;
    }
    return table;
}();

std::uint32_t byteAt(std::string_view bytes, std::size_t index) {
    return static_cast<unsigned char>(bytes[index]);
}

std::uint32_t extendCrc(std::uint32_t crc, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The top byte leaves the register and, combined with the new byte, picks the table entry;
        // the index stays below 256.
        crc = (crc << 8U) ^ crcTable[(crc >> 24U) ^ byteAt(bytes, i)];
    }
    return crc;
}

bool matchesChecksum(std::string_view page) {
    std::uint32_t stored = 0;
    // Stored with the lowest byte first: 1, 2, 0, 0 reads as 513.
    for (std::size_t i = 0; i < checksumSize; ++i) stored |= byteAt(page, checksumAt + i) << 8 * i;

    std::uint32_t crc = extendCrc(0, page.substr(0, checksumAt));
    // The checksum is defined with its own field set to zero. The explicit length matters, since a
    // plain literal would end at its first zero byte.
    crc = extendCrc(crc, {"\0\0\0\0", checksumSize});
    return extendCrc(crc, page.substr(checksumAt + checksumSize)) == stored;
}

/// Empty unless the bytes begin with a whole page.
std::string_view firstPage(std::string_view bytes) {
    if (bytes.size() < headerSize || !bytes.starts_with("OggS")) return {};
    const std::size_t segments = byteAt(bytes, segmentCountAt);
    std::size_t size = headerSize + segments;
    if (bytes.size() < size) return {};
    // Each table entry is the length of one segment: two entries of 255 and 10 give 27 + 2 + 265 =
    // 294 bytes.
    for (std::size_t i = 0; i < segments; ++i) size += byteAt(bytes, headerSize + i);
    return size <= bytes.size() ? bytes.substr(0, size) : std::string_view();
}

}  // namespace

bool oggPagesIntact(std::string_view file) {
    while (true) {
        const std::string_view page = firstPage(file);
        if (page.empty() || !matchesChecksum(page)) return false;
        file.remove_prefix(page.size());
        // Bytes after the last page count as damage, and so does a file that runs out before one.
        if ((byteAt(page, flagsAt) & lastPageFlag) != 0) return file.empty();
    }
}

}  // namespace orvanta
