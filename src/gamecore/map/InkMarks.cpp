/*
 * Leaves ink marks where accidents happen, and remembers the time and place of each so that one
 * accident reported repeatedly does not pile up blots.
 */
#include "gamecore/map/InkMarks.h"

#include "gamecore/map/MapLayers.h"

namespace orvanta {

namespace {

constexpr double nearness = 10;
constexpr double freshSeconds = 0.3;
constexpr double crashSignalScale = 0.8;
constexpr double cowBlotScale = 0.6;

}  // namespace

void InkMarks::playEffect(InkEffect effect, Vec2 point) {
    const double now = frame_.getTime();
    for (const GfxEffect& mark : gfxEffects_) {
        // A repeat 5 units away after 0.2 seconds is dropped, whichever effect it is; one 10 units
        // away or 0.3 seconds later is drawn.
        if (distance(mark.pnt, point) < nearness && now < mark.start + freshSeconds) return;
    }
    gfxEffects_.push_back({now, point});

    auto& mark = layer_.addNew();
    mark.setPosition(point);
    Clip& blot = placePicture(mark, pictures_, "CrashEffect", {}, 360 * random_.next());
    if (effect == InkEffect::crash) {
        placePicture(mark, pictures_, "CrashSignal").setScale(crashSignalScale);
    } else {
        blot.setScale(cowBlotScale);
    }
}

void InkMarks::resetEffects() {
    // Cleared along with the pictures, since a remembered mark could still hold back a new one.
    gfxEffects_.clear();
    layer_.removeChildren();
}

}  // namespace orvanta
