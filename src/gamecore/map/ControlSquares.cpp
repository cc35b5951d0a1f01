/*
 * Lets the player work the markers of a level through pressable squares, and keeps the signs in
 * step with them. The caller's markers are borrowed, not copied: the span and the listeners refer
 * to them, so they must stay in place until removeMarkers. A press goes through clickMarker, which
 * throws a switch or toggles a speed marker and counts the click. The settings a marker had when
 * it was first added are kept in `initial`, and resetMarkers goes back to them.
 */
#include "gamecore/map/ControlSquares.h"

#include "gamecore/GameArea.h"
#include "gamecore/traffic/Controls.h"

namespace orvanta {

namespace {

constexpr Rect squareArea = Rect{}.widened(squareReach);

/// A switch that was thrown in the last run stays so until the next one begins.
void recallInitial(LevelMarker& marker) {
    // Filled once, so that adding the marker again after clicks does not take the clicked state
    // for the original one.
    if (!marker.initial) marker.initial = LevelMarker::Controls{marker.turnSwitch, marker.spd};
    // Works one way: a switch that began unthrown but was thrown since keeps its throw here, and
    // resetMarkers is what puts it back.
    if (marker.initial->turnSwitch) marker.turnSwitch = true;
    if (marker.initial->spd) marker.spd = marker.initial->spd;
}

}  // namespace

void ControlSquares::addMarkers(std::span<LevelMarker> markers) {
    markers_ = markers;
    for (LevelMarker& marker : markers) addMarker(marker);
    signs_.updateSignLayer(markers_);
}

void ControlSquares::resetMarkers() {
    for (LevelMarker& marker : markers_) {
        if (!marker.initial) continue;
        marker.turnSwitch = marker.initial->turnSwitch;
        marker.spd = marker.initial->spd;
    }
    signs_.updateSignLayer(markers_);
}

void ControlSquares::removeMarkers() {
    layer_.removeChildren();
    signs_.removeSigns();
    markers_ = {};
}

void ControlSquares::addMarker(LevelMarker& marker) {
    recallInitial(marker);

    auto& square = layer_.addNew();
    square.setPosition(marker.position());
    square.setHitArea(squareArea);
    // Every square takes the pointer, so that what lies beneath it cannot be pressed there.
    if (!marker.takesClicks()) return;

    square.setHandCursor(true);
    square.listen(events::pointerDown, [this, &marker] { clickMarker(marker); });
    if (marker.spd) {
        square.listen(events::pointerOver, [this, &marker] { overMarker(marker); });
        square.listen(events::pointerOut, [this] { outMarker(); });
    }
}

void ControlSquares::clickMarker(LevelMarker& marker) {
    if (!com_.isRunningLevel()) return;
    if (marker.isSwitch) {
        throwSwitch(marker);
    } else {
        toggleSpeedMarker(marker);
        signs_.updateSignLayer(markers_);
    }
    // The pointer is still on the square, so its sign is lowered and raised again to suit the
    // marker's new state.
    outMarker();
    overMarker(marker);
    // A refused throw counts as a click too, but a press while no level is running does not get
    // this far.
    ++game_.clickCount;
}

void ControlSquares::throwSwitch(LevelMarker& marker) {
    // A result that is neither refused nor thrown passes without a sound or a redraw.
    const SwitchThrow result = toggleSwitchMarker(marker, com_.network, traffic_.trains);
    if (result == SwitchThrow::refused) {
        sound_.playSfx(Sfx::railSwitchError);
    } else if (result == SwitchThrow::thrown) {
        sound_.playSfx(Sfx::railSwitch);
        signs_.updateSignLayer(markers_);
    }
}

void ControlSquares::overMarker(const LevelMarker& marker) {
    if (com_.isRunningLevel()) signs_.raiseSign(marker);
}

void ControlSquares::outMarker() {
    if (com_.isRunningLevel()) signs_.lowerSigns();
}

}  // namespace orvanta
