#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace orvanta {

enum class HttpMethod : std::uint8_t { get, post };

/// Names and values, not yet encoded.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// A request for an address. With GET the fields travel in its query, with POST in the body.
struct Request {
    std::string url;
    HttpMethod method = HttpMethod::get;
    FormFields data;
};

}  // namespace orvanta
