#pragma once

#include <string>
#include <string_view>

namespace orvanta {

/// Text made safe to stand in HTML text or in a quoted attribute.
std::string escapeHtml(std::string_view text);

}  // namespace orvanta
