#pragma once

#include <memory>
#include <span>

#include "gamecore/map/CowState.h"
#include "gamecore/traffic/Train.h"
#include "runtime/assets/PictureLibrary.h"

namespace orvanta {

/// A cow on the map, with its shadow. Under the pointer it lights up and shows its herd's circle.
class Cow final : public Container {
public:
    Cow(PictureLibrary& pictures, const CowState& state, std::shared_ptr<DisplayObject> radiusClip);

    void update(double now, double dt, Random& random);
    void startle(double now, Random& random) { state_.startle(now, random); }

    /// Whether a carriage of a moving train hits it.
    [[nodiscard]] bool checkHitCow(std::span<const Train> trains) const;

    void removeCow() { removeFromParent(); }
    /// Until it is removed.
    [[nodiscard]] bool alive() const { return parent() != nullptr; }
    [[nodiscard]] Vec2 pos() const { return state_.pos(); }

private:
    void place();
    void overCow();
    void outCow();

    CowState state_;
    Clip& shadow_;
    Clip& clip_;
    std::shared_ptr<DisplayObject> radiusClip_;
};

}  // namespace orvanta
