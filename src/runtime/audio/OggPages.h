#pragma once

#include <string_view>

namespace orvanta {

/// Whether an Ogg file is complete and every page matches its checksum. The decoder tests neither,
/// and would meet the damage only in the middle of playing.
bool oggPagesIntact(std::string_view file);

}  // namespace orvanta
