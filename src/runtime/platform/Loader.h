#pragma once

#include <functional>
#include <string>

#include "runtime/platform/AssetSource.h"
#include "runtime/platform/Request.h"

namespace orvanta {

struct LoadCallbacks {
    std::function<void(LoadProgress)> progress;
    std::function<void(const std::string& bytes)> complete;
};

/// Fetches from the web in the background.
class Loader {
public:
    virtual ~Loader() = default;

    /// Starts a GET of a checked web address. A load that fails just never completes.
    virtual void start(const std::string& url, LoadCallbacks callbacks) = 0;
    /// Delivers what has arrived. The runtime calls it between frames.
    virtual void poll() = 0;
};

}  // namespace orvanta
