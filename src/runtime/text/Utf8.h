#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Each malformed sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

/// The text with its control characters and the bytes of malformed sequences written as escapes,
/// such as "\n", "\x1B", "\u0085" and "\xFF", so that it prints as one line of UTF-8 whatever
/// it holds.
std::string oneLine(std::string_view text);

}  // namespace orvanta
