/*
 * Draws one cow and its shadow from its own copy of a CowState, and tests it against the trains.
 * An update moves the state first, then place() carries position and heading over to both
 * pictures. The herd's circle is shared, and the pointer events show and hide it.
 */
#include "gamecore/map/Cow.h"

#include <utility>

#include "com/lib/GMath.h"
#include "gamecore/GameArea.h"
#include "gamecore/traffic/HitTests.h"

namespace orvanta {

Cow::Cow(PictureLibrary& pictures, const CowState& state, std::shared_ptr<DisplayObject> radiusClip)
    : state_(state),
      shadow_(addChild(pictures.create("CowShadow"))),
      clip_(addChild(pictures.create("Cow"))),
      radiusClip_(std::move(radiusClip)) {
    setHandCursor(true);
    listen(events::pointerOver, [this] { overCow(); });
    listen(events::pointerOut, [this] { outCow(); });
    // Puts the pictures in position at once, without waiting for the first update.
    place();
}

void Cow::update(double now, double dt, Random& random) {
    state_.updateCow(now, dt, random);
    place();
}

bool Cow::checkHitCow(std::span<const Train> trains) const {
    const Rect box = clip_.bounds();
    for (const Train& train : trains) {
        // A standing train is passed over, so a cow may walk into it unharmed.
        if (!train.moving()) continue;
        for (const Carriage& carriage : train.carriages) {
            if (carriageCowHitTest(carriage, pos(), box)) return true;
        }
    }
    return false;
}

void Cow::place() {
    // It is drawn facing up.
    const double rotation = GMath::getVecAngle(state_.dir()) + 90;
    clip_.setPosition(pos());
    clip_.setRotation(rotation);
    // The offset is not turned with the cow, so the shadow falls to the same side whatever the
    // heading.
    shadow_.setPosition(pos() + shadowOffset);
    shadow_.setRotation(rotation);
}

void Cow::overCow() {
    clip_.gotoAndStop(2);
    radiusClip_->setVisible(true);
}

void Cow::outCow() {
    clip_.gotoAndStop(1);
    radiusClip_->setVisible(false);
}

}  // namespace orvanta
