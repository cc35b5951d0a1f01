/*
 * Stands in for the clock, the assets and the web of a platform, with state that a test sets and
 * reads directly. Nothing moves by itself: time changes when now is set, and a load ends when the
 * test calls its callbacks.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/assets/AssetError.h"
#include "runtime/platform/Platform.h"

namespace orvanta {

struct FakeClock final : Clock {
    [[nodiscard]] std::int64_t milliseconds() const override { return now; }

    std::int64_t now = 0;
};

struct FakeAssets final : AssetSource {
    std::string read(const std::string& path) override {
        const auto found = files.find(path);
        if (found == files.end()) throw AssetError("missing: " + path);
        return found->second;
    }
    // Answers by the flag alone, whatever the path, while read ignores the flag and throws for a
    // path not in files.
    bool request(const std::string& /*path*/, Urgency /*urgency*/) override { return !downloading; }

    std::map<std::string, std::string> files;
    bool downloading = false;
};

/// Notes what is opened and loaded. A test completes the loads itself.
struct FakeWeb final : Browser, Loader {
    struct Load {
        std::string url;
        LoadCallbacks callbacks;
    };

    void open(const Request& request) override { opened.push_back(request); }
    void start(const std::string& url, LoadCallbacks callbacks) override {
        loads.push_back({url, std::move(callbacks)});
    }
    // Empty, so loads stay pending until a test finishes them.
    void poll() override {}

    std::vector<Request> opened;
    std::vector<Load> loads;
};

}  // namespace orvanta
