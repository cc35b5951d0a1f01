#pragma once

#include <string>
#include <string_view>

#include "runtime/text/StyledText.h"

namespace orvanta {

/// Reads HTML text. Unknown tags are passed over and nothing is ever refused.
StyledText parseHtml(std::string_view html, const TextFormat& base, const StyleSheet& sheet,
                     bool condenseWhite);

/// Text made safe to stand in HTML text or in a quoted attribute.
std::string escapeHtml(std::string_view text);

}  // namespace orvanta
