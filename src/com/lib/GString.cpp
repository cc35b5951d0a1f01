/*
 * Trims, pads and formats short UTF-8 texts, with the padding measured in UTF-16 units.
 */
#include "com/lib/GString.h"

#include <algorithm>

#include "runtime/text/Utf8.h"

namespace orvanta {

namespace {

int utf16Length(std::string_view text) {
    constexpr char32_t lastSingleUnit = 0xFFFF;
    int units = 0;
    // A character above 0xFFFF takes a surrogate pair, hence two units.
    for (const char32_t character : decodeUtf8(text)) units += character > lastSingleUnit ? 2 : 1;
    return units;
}

}  // namespace

std::string GString::trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

std::string GString::prefill(std::string_view text, std::string_view fill, int length) {
    std::string result;
    // A fill of length 0 would keep the loop from ending. Whole fills can overshoot: "7" filled
    // with "ab" to 4 units counts 1, 3, 5 and gives "abab7".
    if (const int step = utf16Length(fill); step > 0) {
        for (int units = utf16Length(text); units < length; units += step) result += fill;
    }
    result += text;
    return result;
}

// Parts are cut, not rounded, so 59999 gives "00:59:99". Minutes do not roll over into hours:
// 6000000 gives "100:00:00".
std::string GString::formatTime(std::int64_t milliseconds) {
    const std::int64_t time = std::max<std::int64_t>(milliseconds, 0);
    const auto twoDigits = [](std::int64_t part) { return prefill(std::to_string(part), "0", 2); };
    return twoDigits(time / 60000) + ":" + twoDigits(time / 1000 % 60) + ":" +
           twoDigits(time % 1000 / 10);
}

}  // namespace orvanta
