#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "catalogue/LevelRecord.h"

namespace orvanta {

// Levels as JSON, under the names of their fields. What is unset, false or 0 is left out.

[[nodiscard]] nlohmann::json toJson(const LevelMarker& marker);
[[nodiscard]] nlohmann::json toJson(const LevelRecord& record);

/// Reads {"blocks": [...], "markers": [...]}. A list that is absent places nothing, and a flag of
/// any type is set unless it is empty. Throws `std::invalid_argument` for anything else.
[[nodiscard]] LevelLayout parseLevelLayout(std::string_view json);

}  // namespace orvanta
