#pragma once

#include <optional>
#include <string_view>

namespace orvanta::autoplay {

/// The number in a record's name, such as 7 for "level07". Throws `UsageError` for any other name.
[[nodiscard]] int recordNumber(std::string_view name);

/// A record's position in the playing order, from 1. None for the two that have none.
[[nodiscard]] std::optional<int> levelIdOf(int record);

}  // namespace orvanta::autoplay
