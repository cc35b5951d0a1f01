/*
 * Changes the switch or speed setting of a clicked marker; the network and the trains are read but
 * not changed.
 */
#include "gamecore/traffic/Controls.h"

namespace orvanta {

namespace {

SpeedSetting after(SpeedSetting setting) {
    if (setting == SpeedSetting::norm) return SpeedSetting::half;
    return setting == SpeedSetting::half ? SpeedSetting::zero : SpeedSetting::norm;
}

}  // namespace

// Marker and switch points are matched by position, and one match is enough to refuse. With no
// trains the answer is true.
bool isMarkerSwitchable(const LevelMarker& marker, const TrackNetwork& network,
                        std::span<const Train> trains) {
    for (const Train& train : trains) {
        for (const int point : train.switchIndices) {
            if (network.position(point) == marker.position()) return false;
        }
    }
    return true;
}

SwitchThrow toggleSwitchMarker(LevelMarker& marker, const TrackNetwork& network,
                               std::span<const Train> trains) {
    if (marker.hideSwitch) return SwitchThrow::hidden;
    if (!isMarkerSwitchable(marker, network, trains)) return SwitchThrow::refused;
    marker.turnSwitch = !marker.turnSwitch;
    return SwitchThrow::thrown;
}

void toggleSpeedMarker(LevelMarker& marker) {
    if (!marker.spd) return;
    SpeedSetting next = after(*marker.spd);
    while (next != *marker.spd && !marker.allows(next)) next = after(next);
    marker.spd = next;
}

}  // namespace orvanta
