/*
 * Converts between UTF-8 and code points, and makes text printable on one line. Decoding and
 * escaping both read through takeCharacter, which consumes at least one byte per call, so their
 * loops end on malformed input too.
 */
#include "runtime/text/Utf8.h"

#include <array>

namespace orvanta {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The least character that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 4> leastWith{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> leadMarks{0x00, 0xC0, 0xE0, 0xF0};

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

/// Reads the character at the front of a text that is not empty, and drops its bytes.
char32_t takeCharacter(std::string_view& text) {
    const unsigned lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < leadMarks[1] || lead >= 0xF8) return replacement;

    std::size_t extra = 3;
    while (lead < leadMarks[extra]) --extra;
    // The euro sign, E2 82 AC, leaves 2 from its lead byte; the two rounds below make that 0x82
    // and then 0x20AC.
    char32_t code = lead - leadMarks[extra];
    for (std::size_t i = 0; i < extra; ++i) {
        const unsigned byte = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        // The byte that breaks a sequence is not consumed, so E2 41 gives a replacement and then
        // "A". Text that ends early reads as 0 and fails here as well.
        if ((byte & 0xC0U) != 0x80) return replacement;
        code = code << 6U | (byte & 0x3FU);
        text.remove_prefix(1);
    }
    // Overlong forms and surrogates are refused after their bytes are taken: C0 80 would give 0,
    // which is below 0x80.
    return code >= leastWith[extra] && isCharacter(code) ? code : replacement;
}

bool isControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

std::string inHex(unsigned value, int digits) {
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    // The highest digit comes first: 27 in two digits gives "1B".
    std::string text;
    while (digits-- > 0) text += hexDigits[value >> (4 * digits) & 0xFU];
    return text;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += takeCharacter(text);
    return decoded;
}

std::string oneLine(std::string_view text) {
    constexpr std::string_view replacementBytes = "\xEF\xBF\xBD";
    std::string line;
    while (!text.empty()) {
        // Reading from a copy keeps the original bytes at hand for copying or escaping.
        std::string_view rest = text;
        const char32_t code = takeCharacter(rest);
        const std::string_view bytes = text.substr(0, text.size() - rest.size());
        // A replacement character that really stands in the text decodes to the same code, so its
        // bytes tell it from a malformed sequence.
        if (code == replacement && bytes != replacementBytes) {
            // Only the first byte is certainly astray: the next may begin a character.
            line += "\\x" + inHex(static_cast<unsigned char>(text.front()), 2);
            text.remove_prefix(1);
            continue;
        }
        if (code == '\n') {
            line += "\\n";
        } else if (code == '\t') {
            line += "\\t";
        } else if (code == '\r') {
            line += "\\r";
        } else if (isControl(code)) {
            line += code < 0x80 ? "\\x" + inHex(code, 2) : "\\u" + inHex(code, 4);
        } else {
            line += bytes;
        }
        text = rest;
    }
    return line;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (char32_t code : text) {
        // Surrogates and codes above 0x10FFFF are written as the replacement character.
        if (!isCharacter(code)) code = replacement;
        std::size_t extra = 3;
        while (code < leastWith[extra]) --extra;
        // 0x20AC needs two more bytes: the lead is E0 | 2 = E2, and six bits each then give 82 and
        // AC.
        encoded += static_cast<char>(leadMarks[extra] | code >> (6 * extra));
        while (extra-- > 0) encoded += static_cast<char>(0x80U | (code >> (6 * extra) & 0x3FU));
    }
    return encoded;
}

}  // namespace orvanta
