#pragma once

#include <nlohmann/json_fwd.hpp>

namespace orvanta {

class Stage;

/// Every object on show, bottom to top, each container before its children.
nlohmann::json reportTree(const Stage& stage);

}  // namespace orvanta
