#pragma once

#include <vector>

#include "host/web/Page.h"
#include "runtime/platform/Loader.h"

namespace orvanta {

/// Loads with the browser's fetch.
class WebLoader final : public Loader {
public:
    void start(const std::string& url, LoadCallbacks callbacks) override;
    void poll() override;

private:
    struct Load {
        /// The page keeps it up to date.
        PageObject status;
        LoadCallbacks callbacks;
        std::int64_t bytesReported = 0;
    };

    /// Answers whether the load is over.
    static bool report(Load& load);

    PageObject loader_ = pageService("loader");
    std::vector<Load> loads_;
};

}  // namespace orvanta
