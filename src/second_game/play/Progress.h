#pragma once

#include <optional>

#include "runtime/store/LocalStore.h"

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
    /// Reads the store anew, since another copy of the game may have written it.
    LocalStore& readStore();

    Storage& storage_;
    Log& log_;
    /// One for the run, so that the log names its damage once.
    std::optional<LocalStore> myObject_;
    int celkovyLevel_ = 1;
    /// The store has refused a write, so it knows less than this does.
    bool unsaved_ = false;
};

}  // namespace orvanta::battle
