#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>

#include "runtime/platform/AssetSource.h"

namespace orvanta {

/// An object of the page's scripts (src/apps/web/page). What its functions throw cannot be caught
/// here, so they answer null where they fail.
using PageObject = emscripten::val;

/// One of the services that the page has handed to the program.
inline PageObject pageService(const char* name) {
    return PageObject::module_property("services")[name];
}

/// A string as UTF-8, or a byte array as it is.
inline std::optional<std::string> bytesOf(const PageObject& value) {
    if (value.isNull() || value.isUndefined()) return std::nullopt;
    return value.as<std::string>();
}

/// Reads an object's `loaded` and `total`.
inline LoadProgress progressOf(const PageObject& report) {
    return {static_cast<std::int64_t>(report["loaded"].as<double>()),
            static_cast<std::int64_t>(report["total"].as<double>())};
}

}  // namespace orvanta
