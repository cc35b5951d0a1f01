#pragma once

#include <string_view>

namespace orvanta::fuzz {

/// Reads outside input as the game does, and uses what it got. Whatever the bytes, it must return:
/// a refusal of the documented kind is swallowed, and nothing else is.
using Reader = void (*)(std::string_view bytes);

/// "settings", "store", "curve", "level", "html", "cookie" or "picture". Throws for another name.
[[nodiscard]] Reader readerCalled(std::string_view name);

}  // namespace orvanta::fuzz
