/*
 * Slides a picture and its shadow along a path, and afterwards offsets both from their resting
 * places as the pointer moves. The clock starts at minus the wait, and update advances it until a
 * pose at progress 1 or more has been set. From then on update does nothing, and lift and drop
 * take effect.
 */
#include "gamecore/screens/ButtonMotion.h"

namespace orvanta {

namespace {

constexpr double liftOffset = 3;
/// With the pointer here on the stage, a picture leans neither left nor right.
constexpr double uprightX = 550;
/// How far the pointer moves for each unit of lean.
constexpr Vec2 leanStiffness{8, 40};

}  // namespace

ButtonMotion::ButtonMotion(DisplayObject& clip, DisplayObject& shadowClip, const MotionCurve& curve,
                           Timing timing, double lean)
    : clip_(clip),
      shadowClip_(shadowClip),
      rest_(clip.position()),
      shadowRest_(shadowClip.position()),
      path_(curve),
      duration_(timing.duration),
      lean_(lean),
      time_(-timing.wait) {
    // Hidden until the first update, or both would show at their resting places before the slide.
    clip.setVisible(false);
    shadowClip.setVisible(false);
}

void ButtonMotion::update(double dt) {
    if (finished_) return;
    // Taken before the clock advances, so finished_ is set only once the end pose has been
    // applied. A wait of 1 and a duration of 2 begin at -0.5.
    const double progress = time_ / duration_;
    time_ += dt;
    path_.updateClip(clip_, progress);
    shadowClip_.setPosition(clip_.position() + (shadowRest_ - rest_));
    clip_.setVisible(true);
    shadowClip_.setVisible(true);
    finished_ = progress >= 1;
}

void ButtonMotion::lift(const PointerEvent& pointer) {
    // With the pointer at stage x 510, the shift in x is 40 / 8 = 5. At the top edge of a picture
    // 80 high, it is 40 / 40 = 1 in y. Both are then scaled by lean_.
    const Vec2 shift{(uprightX - pointer.stage.x) / leanStiffness.x,
                     (clip_.height() / 2 - pointer.local.y) / leanStiffness.y};
    setButtonOffset(liftOffset, shift * lean_);
}

void ButtonMotion::setButtonOffset(double offset, Vec2 shift) {
    if (!finished_) return;
    const Vec2 diagonal{offset, offset};
    // Measured from rest, so repeated calls do not add up. An offset of 3 moves the picture 3 up
    // and left and the shadow 6 down and right, which widens the gap by 9 on both axes.
    clip_.setPosition(rest_ - diagonal + shift);
    shadowClip_.setPosition(shadowRest_ + diagonal * 2 + shift);
}

}  // namespace orvanta
