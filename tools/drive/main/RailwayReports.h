#pragma once

namespace orvanta {

class Driver;
class Orvanta;

/// The commands `state`, `network` and `catalogue`.
void addRailwayReports(Driver& driver, const Orvanta& game);

}  // namespace orvanta
