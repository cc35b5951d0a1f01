#pragma once

#include <string>
#include <string_view>

#include "runtime/platform/Request.h"

namespace orvanta {

/// An http or https address.
bool isWebAddress(std::string_view url);
/// An address that a store app opens, such as "market://details?id=...".
bool isStoreAddress(std::string_view url);

/// The address with the fields, encoded, at the end of its query.
std::string withQuery(std::string_view url, const FormFields& fields);
/// Writes each byte as %XX, except for ASCII letters, digits and the characters in `kept`.
std::string percentEncode(std::string_view text, std::string_view kept);

}  // namespace orvanta
