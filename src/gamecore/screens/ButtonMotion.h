#pragma once

#include "com/lib/GPath.h"
#include "runtime/display/DisplayObject.h"

namespace orvanta {

/// A picture of the open screen with its shadow: it slides in, and then rises to meet the pointer.
class ButtonMotion {
public:
    struct Timing {
        double wait = 0;
        double duration = 0;
    };

    /// Both come to rest where they were drawn. `lean` scales how far they follow the pointer.
    ButtonMotion(DisplayObject& clip, DisplayObject& shadowClip, const MotionCurve& curve,
                 Timing timing, double lean);

    void update(double dt);
    [[nodiscard]] bool finished() const { return finished_; }

    // These do nothing until the slide has finished.
    void lift(const PointerEvent& pointer);
    void drop() { setButtonOffset(0, {}); }

private:
    void setButtonOffset(double offset, Vec2 shift);

    DisplayObject& clip_;
    DisplayObject& shadowClip_;
    Vec2 rest_;
    Vec2 shadowRest_;
    GPath path_;
    double duration_;
    double lean_;
    /// Negative while it waits.
    double time_;
    bool finished_ = false;
};

}  // namespace orvanta
