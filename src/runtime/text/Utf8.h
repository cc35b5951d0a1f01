#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Each malformed sequence gives the replacement character.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace orvanta
