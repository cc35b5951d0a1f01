/*
 * Turns the status objects that the page keeps into callbacks, one look at each load per poll. A
 * load stays listed until it fails or its bytes are there.
 */
#include "host/web/WebLoader.h"

#include <utility>

namespace orvanta {

void WebLoader::start(const std::string& url, LoadCallbacks callbacks) {
    loads_.push_back({loader_.call<PageObject>("start", url), std::move(callbacks)});
}

void WebLoader::poll() {
    // A callback may start another load.
    for (Load& load : std::exchange(loads_, {})) {
        if (!report(load)) loads_.push_back(std::move(load));
    }
}

bool WebLoader::report(Load& load) {
    // A failed load is dropped without a callback.
    if (load.status["failed"].as<bool>()) return true;
    const LoadProgress progress = progressOf(load.status);
    // The count starts at 0, so nothing is told until the first bytes arrive.
    const bool advanced =
        std::exchange(load.bytesReported, progress.bytesLoaded) != progress.bytesLoaded;
    if (advanced && load.callbacks.progress) load.callbacks.progress(progress);

    const auto bytes = bytesOf(load.status["bytes"]);
    if (bytes && load.callbacks.complete) load.callbacks.complete(*bytes);
    return bytes.has_value();
}

}  // namespace orvanta
