/*
 * Clears and redraws the signs that belong to a level's markers. updateSignLayer first empties the
 * layers, then lets applyMarkers settle the network, and then draws, since drawing reads the track
 * points and chosen branches that the network holds by then. Speed signs are also remembered in
 * speedSigns_, from which raiseSign places a second copy on the over layer. Those records point at
 * the caller's markers, which must therefore stay where they are in memory until the next update
 * or removeSigns.
 */
#include "gamecore/map/Signs.h"

#include <optional>

namespace orvanta {

namespace {

std::string_view speedSignOf(SpeedSetting setting) {
    if (setting == SpeedSetting::norm) return "SpdSign_norm";
    return setting == SpeedSetting::half ? "SpdSign_half" : "SpdSign_stop";
}

// The order of the tests decides: a marker that is both closed and start gets Rail_close. With no
// flag set, a dead end is left without a sign.
std::optional<std::string_view> endSignOf(const LevelMarker& marker) {
    if (marker.closed) return "Rail_close";
    if (marker.turnBack) return "Rail_turnBack";
    if (marker.start) return "Rail_start";
    if (marker.spawn) return "Rail_spawn";
    return std::nullopt;
}

}  // namespace

void Signs::updateSignLayer(std::span<const LevelMarker> markers) {
    removeSigns();
    for (const MarkedPoint& marked : applyMarkers(com_.network, markers, com_.speedLimits())) {
        drawSigns(markers[marked.marker], marked.point);
    }
}

void Signs::removeSigns() {
    // A raised copy goes too, as its marker may be gone by the next drawing.
    lowerSigns();
    layers_.signLayer.removeChildren();
    layers_.switchLayer.removeChildren();
    speedSigns_.clear();
}

void Signs::raiseSign(const LevelMarker& marker) {
    for (const SpeedSign& sign : speedSigns_) {
        // Compared by address, so an equal copy of the marker finds no sign.
        if (sign.marker != &marker) continue;
        placePicture(layers_.signOverLayer, pictures_, sign.asset, marker.position(),
                     sign.rotation);
    }
}

void Signs::drawSigns(const LevelMarker& marker, int point) {
    const TrackPoint& trackPoint = com_.network.trackPoints[point];
    const double rotation = signRotation(com_.network, point);
    const auto draw = [&](std::string_view asset) {
        placePicture(layers_.signLayer, pictures_, asset, marker.position(), rotation);
    };

    if (marker.spd) {
        speedSigns_.push_back({&marker, speedSignOf(*marker.spd), rotation});
        draw(speedSigns_.back().asset);
    }
    if (trackPoint.isDeadEnd()) {
        if (const auto sign = endSignOf(marker)) draw(*sign);
    } else if (trackPoint.isSwitch() && !marker.hideSwitch) {
        // Without a chosen branch the arrow is left out, but the switch sign is still drawn.
        if (const auto branch = chosenBranch(com_.network, point)) {
            layers_.switchLayer.addChild(com_.drawSwitchArrow(point, *branch));
        }
        draw("SwitchSign");
    }
}

}  // namespace orvanta
