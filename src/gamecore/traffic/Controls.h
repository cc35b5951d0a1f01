#pragma once

#include <cstdint>
#include <span>

#include "catalogue/LevelMarker.h"
#include "gamecore/traffic/Train.h"
#include "trackmodel/TrackNetwork.h"

namespace orvanta {

// What a click does to a control square's marker. The trains see the change once `applyMarkers`
// has carried it into the network.

enum class SwitchThrow : std::uint8_t { thrown, refused, hidden };

/// Whether no train stands on the marker's switch.
[[nodiscard]] bool isMarkerSwitchable(const LevelMarker& marker, const TrackNetwork& network,
                                      std::span<const Train> trains);

SwitchThrow toggleSwitchMarker(LevelMarker& marker, const TrackNetwork& network,
                               std::span<const Train> trains);

/// Steps to the next setting that the square allows, in the round of full speed, half speed, stop.
void toggleSpeedMarker(LevelMarker& marker);

}  // namespace orvanta
