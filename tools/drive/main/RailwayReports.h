#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvanta {

class Driver;
class Orvanta;

nlohmann::json reportState(const Orvanta& game);

/// The commands `state`, `network` and `catalogue`.
void addRailwayReports(Driver& driver, const Orvanta& game);

}  // namespace orvanta
