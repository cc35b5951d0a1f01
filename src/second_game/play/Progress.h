#pragma once

#include "runtime/platform/Log.h"
#include "runtime/platform/Storage.h"

namespace orvanta::battle {

/// The highest level open, kept between runs.
class Progress {
public:
    Progress(Storage& storage, Log& log) : storage_(storage), log_(log) {}

    /// "Overall level".
    [[nodiscard]] int celkovyLevel() const { return celkovyLevel_; }

    /// Reads the store. What is not a number counts as 1, and any other is brought into range.
    void load();
    /// Opens the levels up to that one, and saves at once. What the store holds by then is never
    /// lowered.
    void open(int level);

private:
    Storage& storage_;
    Log& log_;
    int celkovyLevel_ = 1;
    /// The store has refused a write, so it knows less than this does.
    bool unsaved_ = false;
};

}  // namespace orvanta::battle
