#pragma once

#include <stdexcept>

#include "runtime/platform/Browser.h"
#include "runtime/platform/Loader.h"

namespace orvanta {

/// An address was refused.
class LinkError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The only way to the browser and the loader: it checks addresses and encodes form fields.
class Links {
public:
    Links(Browser& browser, Loader& loader) : browser_(browser), loader_(loader) {}

    /// Opens a web or store address. An empty one opens nothing; any other throws `LinkError`.
    void open(const Request& request);
    /// Starts a GET of a web address; any other throws `LinkError`.
    void load(const Request& request, LoadCallbacks callbacks);

private:
    Browser& browser_;
    Loader& loader_;
};

}  // namespace orvanta
