#pragma once

#include <stdexcept>

namespace orvanta {

/// An asset is missing or damaged. The message names it; the program reports it and ends.
class AssetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace orvanta
