#pragma once

#include <optional>

#include "gamecore/traffic/RunSpeed.h"
#include "gamecore/traffic/TrafficEvent.h"
#include "gamecore/traffic/Train.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

/// One fixed step of one train that is still in the level. At most one thing happens to it.
std::optional<TrafficEvent::Kind> moveTrain(Train& train, const TrackNetwork& network,
                                            const RunSpeed& run, double dt);

/// The bogie at the end of a walk that went the way the engine faces. None after an overflow.
[[nodiscard]] std::optional<Bogie> bogieAt(const FollowTrackResult& walk);

}  // namespace orvanta
