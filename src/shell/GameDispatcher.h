#pragma once

#include "runtime/events/EventDispatcher.h"

namespace orvanta {

/// The channel on which services and screens can exchange `GameEvent`s without knowing each other.
class GameDispatcher {
public:
    GameDispatcher() = delete;

    /// Made on first use, and the same ever after.
    static EventDispatcher& dispatcher() {
        static EventDispatcher shared;
        return shared;
    }
};

}  // namespace orvanta
