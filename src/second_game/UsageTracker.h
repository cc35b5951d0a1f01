#pragma once

#include <string>

#include "runtime/platform/Log.h"

namespace orvanta::battle {

/// Is told when the game starts.
class UsageTracker {
public:
    virtual ~UsageTracker() = default;

    virtual void reportStart(const std::string& trackingId) = 0;
};

/// Contacts nobody: the report is a line in the log.
class LogUsageTracker final : public UsageTracker {
public:
    explicit LogUsageTracker(Log& log) : log_(log) {}

    void reportStart(const std::string& trackingId) override {
        log_.write(trackingId.empty() ? "game started, no tracking id"
                                      : "game started, tracking id \"" + trackingId + '"');
    }

private:
    Log& log_;
};

}  // namespace orvanta::battle
